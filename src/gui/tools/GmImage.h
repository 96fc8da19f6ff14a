#pragma once
#include <QImage>
#include <QSize>
#include <QString>

#include <Magick++.h>

#include <list>

namespace tabrix {

// A picture read through GraphicsMagick++: one frame, or every frame of an animated GIF (coalesced, so
// each frame is a whole picture and can be resized on its own). Copies share the pixels until one of
// them changes, as the library's images do.
class GmImage {
  public:
    GmImage() = default;

    // Reads a file; on failure the result is empty and `error` (when given) holds the library's reason.
    static GmImage load(const QString& path, QString* error = nullptr);

    bool isNull() const { return frames_.empty(); }
    QSize size() const;
    int frameCount() const { return static_cast<int>(frames_.size()); }

    // A copy resampled to exactly `size` (the aspect ratio is not kept) with the bicubic Catmull-Rom
    // filter; every frame of an animation is resized. This picture is left as it is.
    GmImage resampled(QSize size) const;

    // The first frame for the screen, with its transparency.
    QImage toQImage() const;

    // Encodes in the format named by the extension of `path` (JPEG, PNG, GIF, ...) and writes through
    // a temporary file renamed over the target, so that a failed write leaves an existing file whole.
    // Returns an empty string on success, otherwise the reason. Only the format the picture is named
    // by changes.
    QString save(const QString& path);

  private:
    std::list<Magick::Image> frames_;
};

} // namespace tabrix
