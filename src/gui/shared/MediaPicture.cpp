#include "shared/MediaPicture.h"

#include "resources/FileKind.h"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace tabrix {

MediaPicture::MediaPicture(const QString& name, Size size, QWidget* parent) : QLabel(parent), size_(size) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    if (size_ == Size::Natural) setScaledContents(true);
}

QPixmap MediaPicture::placeholder() {
    // A film strip: recognisable at a glance and free of any outside file.
    QPixmap p(64, 48);
    p.fill(QColor(0x30, 0x30, 0x30));
    QPainter g(&p);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(0xf0, 0xf0, 0xf0));
    for (int x = 4; x < 64; x += 10) {
        g.drawRect(x, 3, 5, 5);
        g.drawRect(x, 40, 5, 5);
    }
    g.setBrush(QColor(0x00, 0x9c, 0xab));
    const QPoint triangle[] = {{25, 15}, {25, 33}, {41, 24}};
    g.drawPolygon(triangle, 3);
    return p;
}

QSize MediaPicture::pictureSize() const {
    if (!file_.isEmpty()) return fileSize_;
    return picture_.isNull() ? QSize(0, 0) : picture_.size();
}

bool MediaPicture::showFile(const QString& path) {
    picture_ = QPixmap();
    file_.clear();
    fileSize_ = QSize();
    decoded_ = QRect();
    const std::string name = path.toStdString();
    if (!path.isEmpty()) {
        if (FileKind(name) == 3) {
            picture_ = placeholder();
        } else if (IsMediaFile(name) && size_ == Size::Natural) {
            // Only the header now; the pixels when they are painted.
            QImageReader reader(path);
            reader.setAutoTransform(true);
            QSize size = reader.size();
            if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
            if (reader.canRead() && !size.isEmpty()) {
                file_ = path;
                fileSize_ = size;
            }
        } else if (IsMediaFile(name)) {
            QImageReader reader(path);
            reader.setAutoTransform(true);
            // A picture that cannot be read leaves the control empty, without a message.
            QImage image = reader.read();
            // Moved in: the pixmap may take the picture's memory instead of copying it.
            if (!image.isNull()) picture_ = QPixmap::fromImage(std::move(image));
        }
    }
    render();
    return hasPicture();
}

void MediaPicture::clearPicture() {
    picture_ = QPixmap();
    file_.clear();
    fileSize_ = QSize();
    decoded_ = QRect();
    render();
}

bool MediaPicture::decode(const QRect& area) {
    QImageReader reader(file_);
    reader.setAutoTransform(true);
    const QRect whole(QPoint(0, 0), fileSize_);
    // The first time, the rows that show, when they are less than half the picture (a clipped
    // read of a JPEG stops after its last row); after that the whole picture, once.
    QRect rows(0, area.top(), fileSize_.width(), area.height());
    const bool part = decoded_.isNull() && reader.transformation() == QImageIOHandler::TransformationNone &&
                      rows.height() * 2 < fileSize_.height();
    if (part)
        reader.setClipRect(rows);
    else
        rows = whole;
    QImage image = reader.read();
    if (image.isNull()) return false;
    picture_ = QPixmap::fromImage(std::move(image));
    decoded_ = QRect(rows.topLeft(), picture_.size());
    return true;
}

void MediaPicture::render() {
    if (picture_.isNull()) {
        clear();
        return;
    }
    if (size_ == Size::Natural) {
        setPixmap(picture_);
        return;
    }
    const QSize box = contentsRect().size().expandedTo(QSize(1, 1));
    const bool fits = picture_.width() <= box.width() && picture_.height() <= box.height();
    setPixmap(fits ? picture_ : picture_.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void MediaPicture::setOpacity(qreal opacity) {
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (opacity == opacity_) return;
    opacity_ = opacity;
    update();
}

void MediaPicture::paintEvent(QPaintEvent* event) {
    if (!file_.isEmpty()) {
        // The control is the picture's own size; what needs painting is the part that shows.
        const QRect area = event->rect() & QRect(QPoint(0, 0), fileSize_);
        if (area.isEmpty()) return;
        if (!decoded_.contains(area) && !decode(area)) {
            // A file that stopped reading (changed or removed) shows nothing, like an unreadable one.
            clearPicture();
            return;
        }
        QPainter p(this);
        p.setOpacity(opacity_);
        p.drawPixmap(decoded_.topLeft(), picture_);
        return;
    }
    const QPixmap shown = pixmap();
    if (opacity_ >= 1.0 || shown.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Drawn here rather than through a graphics effect, which renders the whole picture into a
    // second pixmap on every paint.
    QPainter p(this);
    p.setOpacity(opacity_);
    const QRect area = contentsRect();
    if (size_ == Size::Natural)
        p.drawPixmap(area, shown);
    else
        p.drawPixmap(QStyle::alignedRect(layoutDirection(), alignment(), shown.size(), area), shown);
}

void MediaPicture::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (size_ == Size::Fit) render();
}

} // namespace tabrix
