#pragma once

#include <QLineEdit>

namespace orv {

class TAHMControlStore;

// A one-line edit field bound to a value of a preferences store. Loaded()
// shows the stored text, or keeps the design-time text when the key is
// absent (read as the sentinel "ERROR"). Every change of the text is
// written, and the text is written once more when the field is destroyed.
class TAHMStoreEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TAHMStoreEdit(QWidget* parent = nullptr);
    ~TAHMStoreEdit() override;

    TAHMControlStore* Store = nullptr;
    QString StoreKey;

    void Loaded();

private:
    void writeText();
    bool loaded_ = false;
};

}  // namespace orv
