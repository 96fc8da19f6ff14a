#pragma once
#include "tools/GmImage.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;

namespace tabrix {

class DialogProvider;

// The image editor window `Form2`: rescales one picture of the resources folder by a zoom slider or a
// typed width and height, and saves it over its file or under a new name. Every save resamples the
// picture as it was loaded, so saving again at another size loses no sharpness.
class ImageEditor : public QDialog {
    Q_OBJECT
  public:
    ImageEditor(DialogProvider& dialogs, QWidget* parent = nullptr);

    // Loads `path` and prepares the window for it (prepareToShow). A file the library cannot read is
    // reported to the author and gives false: the window is then not to be shown.
    bool open(const QString& path);

    QSize currentSize() const { return current_; }
    QSize baseSize() const { return base_; }
    QSize loadedSize() const { return loaded_; }
    // The picture as shown (the working image, before stretching to the current size).
    QImage shownImage() const { return shown_; }

    void heightEdited(const QString& text);
    void widthEdited(const QString& text);
    void zoomChanged(int percent);
    void applySize();
    void restoreLoadedSize();
    void saveOver();
    void saveUnderNewName();
    // Writes the picture at the current size to `fileName`; a failure is reported. True when written.
    bool saveImage(const QString& fileName);

  protected:
    void done(int result) override;

  private:
    void applyTexts();
    void showWorking();
    void setPictureSize(QSize size);
    void setFields(QSize size);
    void release();

    DialogProvider& dialogs_;
    QString path_;
    QString extension_; // lower case with its dot, as ".png"
    GmImage source_;    // as loaded; never changed, every save starts from it
    GmImage working_;   // what the picture shows: the source, or the source resampled by "fix"
    QImage shown_;
    QSize base_;
    QSize loaded_;
    QSize current_;

    QPushButton* saveButton_ = nullptr;
    QPushButton* saveAsButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* heightLabel_ = nullptr;
    QLabel* widthLabel_ = nullptr;
    QLineEdit* heightEdit_ = nullptr;
    QLineEdit* widthEdit_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QPushButton* loadedSizeButton_ = nullptr;
    QSlider* zoomSlider_ = nullptr;
    QLineEdit* zoomPercent_ = nullptr;
    QPushButton* applySizeButton_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* pictureArea_ = nullptr;
    QWidget* stretchedPicture_ = nullptr; // the stretched picture
};

} // namespace tabrix
