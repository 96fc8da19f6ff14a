#include "tools/GmImage.h"

#include "util/FileIO.h"

#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace tabrix {

namespace {

void initialiseLibrary() {
    static std::once_flag once;
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

// The library's name for the format an extension stands for.
std::string formatOf(const QString& path) {
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return "JPEG";
    return ext.toUpper().toStdString();
}

QString reasonOf(const std::exception& e) {
    return QString::fromLocal8Bit(e.what());
}

} // namespace

GmImage GmImage::load(const QString& path, QString* error) {
    initialiseLibrary();
    GmImage result;
    std::list<Magick::Image> read;
    try {
        Magick::readImages(&read, QFile::encodeName(path).toStdString());
    } catch (const Magick::Warning&) {
        // A warning (a slightly damaged JPEG, say) still gives a picture; only no picture is a failure.
    } catch (const std::exception& e) {
        if (error) *error = reasonOf(e);
        return result;
    }
    if (read.empty()) {
        if (error) *error = QStringLiteral("no picture");
        return result;
    }
    try {
        if (read.size() > 1)
            // The frames of an optimised GIF cover only what changed; each must be whole to be resized.
            Magick::coalesceImages(&result.frames_, read.begin(), read.end());
        else
            result.frames_ = std::move(read);
    } catch (const std::exception& e) {
        if (error) *error = reasonOf(e);
        result.frames_.clear();
    }
    return result;
}

QSize GmImage::size() const {
    if (frames_.empty()) return {};
    const Magick::Image& first = frames_.front();
    return QSize(static_cast<int>(first.columns()), static_cast<int>(first.rows()));
}

GmImage GmImage::resampled(QSize target) const {
    GmImage result;
    if (frames_.empty() || target.width() < 1 || target.height() < 1) return result;
    Magick::Geometry geometry(static_cast<unsigned>(target.width()), static_cast<unsigned>(target.height()));
    geometry.aspect(true); // exactly this size, not the largest that keeps the proportions
    for (const Magick::Image& frame : frames_) {
        Magick::Image copy = frame;
        if (QSize(static_cast<int>(copy.columns()), static_cast<int>(copy.rows())) != target) {
            copy.filterType(Magick::CatromFilter);
            copy.resize(geometry);
        }
        result.frames_.push_back(std::move(copy));
    }
    return result;
}

QImage GmImage::toQImage() const {
    if (frames_.empty()) return {};
    const Magick::Image& first = frames_.front();
    const QSize s = size();
    QImage image(s, QImage::Format_ARGB32);
    if (image.isNull()) return image;
    try {
        // Format_ARGB32 holds B, G, R, A in memory on the little-endian machines the program runs on;
        // the rows of a QImage are padded to 4 bytes, which 4-byte pixels already are.
        const char* map = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "BGRA" : "ARGB";
        const_cast<Magick::Image&>(first).write(0, 0, static_cast<unsigned>(s.width()),
                                                static_cast<unsigned>(s.height()), map, Magick::CharPixel,
                                                image.bits());
    } catch (const std::exception&) {
        return {};
    }
    return image;
}

QString GmImage::save(const QString& path) {
    if (frames_.empty()) return QStringLiteral("no picture");
    initialiseLibrary();
    Magick::Blob blob;
    try {
        const std::string format = formatOf(path);
        if (format.empty()) return QStringLiteral("the file name has no extension");
        // Naming the format changes no pixel; on frames no other copy shares it costs no copy either.
        for (Magick::Image& frame : frames_)
            frame.magick(format);
        if (frames_.size() > 1)
            Magick::writeImages(frames_.begin(), frames_.end(), &blob, true);
        else
            frames_.front().write(&blob);
    } catch (const std::exception& e) {
        return reasonOf(e);
    }
    const std::string failure =
        writeFileAtomic(QFile::encodeName(path).toStdString(),
                        std::string_view(static_cast<const char*>(blob.data()), blob.length()));
    return QString::fromStdString(failure);
}

} // namespace tabrix
