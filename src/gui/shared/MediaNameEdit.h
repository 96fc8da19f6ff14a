#pragma once
#include <QLineEdit>

namespace tabrix {

// The name edit of a media setting: shows the file name alone and keeps the full reference the book
// file stores. Read-only: media reach it by dropping a resource on it, and leave it by its remove
// button (clear()).
class MediaNameEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit MediaNameEdit(const QString& name, QWidget* parent = nullptr);

    QString reference() const { return reference_; }
    // Sets the full reference; the edit shows the part after its last "/", or the whole of a web
    // address.
    void setReference(const QString& reference);
    // Lets the person type a reference (a web address); what is typed is the reference itself.
    void setTypingAllowed(bool allowed);

  signals:
    // The reference changed (set, typed or removed); previews and play buttons follow it.
    void referenceChanged(const QString& reference);

  private:
    QString reference_;
};

} // namespace tabrix
