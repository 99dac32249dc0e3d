#pragma once

#include <QComboBox>

namespace orv {

class TAHMControlStore;

// A drop-down list bound to a text value of a preferences store. Loaded()
// selects the entry equal to the stored text (none when no entry is), or
// keeps the design-time selection when the key is absent. Every change of
// the shown text is written.
class TAHMStoreCombobox : public QComboBox {
    Q_OBJECT
public:
    explicit TAHMStoreCombobox(QWidget* parent = nullptr);

    TAHMControlStore* Store = nullptr;
    QString StoreKey;

    void Loaded();

private:
    bool loaded_ = false;
};

}  // namespace orv
