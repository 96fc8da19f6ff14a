#pragma once
#include <QLabel>
#include <QPixmap>

namespace tabrix {

// A picture control that shows the medium of a slot or setting: the picture of an image file, the
// placeholder `placeholderPicture` for an animation or video, nothing for an empty name or a file that cannot
// be read. Fitted pictures are scaled down into the control, keeping their proportions. A picture of natural
// size is decoded when it is painted, and at first only the part that shows: a page-sized background on a
// small canvas otherwise costs the whole picture's memory before anyone looks at it.
class MediaPicture : public QLabel {
    Q_OBJECT
  public:
    enum class Size { Fit, Natural };
    explicit MediaPicture(const QString& name, Size size = Size::Fit, QWidget* parent = nullptr);

    // Shows the medium of `path`; returns whether anything shows.
    bool showFile(const QString& path);
    void clearPicture();
    // The full size of what shows, (0, 0) when nothing does.
    QSize pictureSize() const;
    bool hasPicture() const { return !picture_.isNull() || !file_.isEmpty(); }
    // How opaque the picture is drawn, 0..1 (a background picture shows at the book's opacity).
    void setOpacity(qreal opacity);
    qreal opacity() const { return opacity_; }

    // The picture shown for animations and videos.
    static QPixmap placeholder();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void render();
    // Decodes the picture of `file_` so that `decoded_` holds `area` (whole rows of it the first
    // time, the whole picture after that); false when the file no longer reads.
    bool decode(const QRect& area);

    Size size_;
    QPixmap picture_;
    // A natural-size picture still to be decoded (whole or in part): its file, its full size and the
    // part of it that picture_ holds.
    QString file_;
    QSize fileSize_;
    QRect decoded_;
    qreal opacity_ = 1.0;
};

} // namespace tabrix
