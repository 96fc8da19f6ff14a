#pragma once
#include <QLabel>
#include <QPixmap>

namespace tabrix {

// A picture control that shows the medium of a slot or setting: the picture of an image file, the
// placeholder `nojpg` for an animation or video, nothing for an empty name or a file that cannot be
// read. Fitted pictures are scaled down into the control, keeping their proportions.
class MediaPicture : public QLabel {
    Q_OBJECT
  public:
    enum class Size { Fit, Natural };
    explicit MediaPicture(const QString& name, Size size = Size::Fit, QWidget* parent = nullptr);

    // Shows the medium of `path`; returns whether anything shows.
    bool showFile(const QString& path);
    void clearPicture();
    // The full size of what shows, (0, 0) when nothing does.
    QSize pictureSize() const { return picture_.isNull() ? QSize(0, 0) : picture_.size(); }
    bool hasPicture() const { return !picture_.isNull(); }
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

    Size size_;
    QPixmap picture_;
    qreal opacity_ = 1.0;
};

} // namespace tabrix
