#pragma once
#include "shared/Binding.h"

#include <QWidget>

#include <vector>

class QBoxLayout;
class QLineEdit;

namespace tabrix {

class Book;
class ColorSwatch;
class DialogProvider;
class MediaPicture;
class MovableFrame;

// The book-properties sheet: every book-wide setting with its control. It loads and
// stores the settings through one binding table, as a page panel loads and stores its page record.
class BookPropertiesSheet : public QWidget {
    Q_OBJECT
  public:
    BookPropertiesSheet(DialogProvider& dialogs, QWidget* parent = nullptr);

    // The rows tying each control to its field of the book (the settings and the book name).
    static const BindingRows& bindings();

    // The edit that shows and takes the resources folder.
    QLineEdit* resourceFolderEdit() const { return resourceFolder_; }

    void load(const Book& book);
    void store(Book& book) const;

    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  signals:
    // The book name edit changed (the window caption follows it).
    void bookNameChanged(const QString& name);
    // A folder was chosen for the resources folder edit; the resource lists apply it.
    void resourceFolderChosen(const QString& folder);
    // A play button of a book sound was pressed: `path` is the sound's full reference.
    void soundRequested(const QString& path);

  private:
    QWidget* buildBookGroup();
    QWidget* buildMediaGroup();
    QWidget* buildColourGroup();
    QWidget* buildEvaluationGroup();
    QWidget* buildOptionsGroup();
    QWidget* buildMenuPanel();
    // A media name edit with its remove button, in one row; `extra` (a preview or a play button)
    // closes the row.
    QWidget* mediaRow(const char* name, bool editable = false, QWidget* extra = nullptr);
    // A play button for the book sound in the edit `name`; enabled while that sound is set.
    QWidget* playButton(const char* name);
    QWidget* buildBackgroundCanvas();
    // Shows the background picture at its place and with its opacity.
    void placeBackground();
    void followMediaEdits();
    ColorSwatch* swatch(const char* name);
    QLineEdit* edit(const char* name, int maxWidth = 0);

    int sideBySideWidth() const;

    DialogProvider& dialogs_;
    BoundRows bound_;
    MovableFrame* backgroundFrame_ = nullptr;
    MediaPicture* backgroundPicture_ = nullptr;
    QLineEdit* backgroundX_ = nullptr;
    QLineEdit* backgroundY_ = nullptr;
    QLineEdit* opacity_ = nullptr;
    QLineEdit* resourceFolder_ = nullptr;
    QBoxLayout* columns_ = nullptr;
    QWidget* left_ = nullptr;
    QWidget* right_ = nullptr;
};

} // namespace tabrix
