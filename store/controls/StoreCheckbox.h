#pragma once

#include <QCheckBox>

namespace orv {

class TAHMControlStore;

// A check box bound to a boolean of a preferences store. Set Store and
// StoreKey, then call Loaded() once the dialog holding it is built: it takes
// the stored state (its design-time state when the key is absent), and a
// state that differs from the design-time one is written like a click.
// From then on every change of state is written, and the state is written
// once more when the box is destroyed.
class TAHMStoreCheckbox : public QCheckBox {
    Q_OBJECT
public:
    explicit TAHMStoreCheckbox(QWidget* parent = nullptr);
    explicit TAHMStoreCheckbox(const QString& text, QWidget* parent = nullptr);
    ~TAHMStoreCheckbox() override;

    TAHMControlStore* Store = nullptr;
    QString StoreKey;

    void Loaded();

private:
    void writeState();
    bool loaded_ = false;
};

}  // namespace orv
