/*
 * A modal dialog that loads a picture through GmImage, lets the author pick a new size by typing
 * it or by zooming, and saves the picture resampled to that size. source_ keeps the picture as
 * loaded and working_ the last applied resampling. Of the sizes, loaded_ is the size as loaded,
 * base_ the size the zoom percentage scales from, and current_ the size shown and saved. The field
 * and slider handlers change only current_ and the shown geometry; applySize resamples for display
 * and saveImage resamples source_ again for the file. Each open first releases the old pictures,
 * and done frees them at every close.
 */
#include "tools/ImageEditor.h"

#include "shared/DialogProvider.h"
#include "shared/InterfaceTexts.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

namespace tabrix {

namespace {

// The largest side a typed width or height may ask for; past it a picture would not fit in memory.
constexpr int kLargestSide = 20000;

// The picture `imaxe`: the working image stretched over the whole widget. Drawn by hand so that only
// the part on screen is scaled, whatever the size asked for.
class StretchedPicture : public QWidget {
  public:
    using QWidget::QWidget;
    void setImage(const QImage& image) {
        image_ = image;
        update();
    }
    const QImage& image() const { return image_; }

  protected:
    // Draws the image over the widget's whole rect, so resizing the widget is all it takes to show
    // another size. Scaling is smooth, and a null image leaves the widget blank.
    void paintEvent(QPaintEvent*) override {
        if (image_.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(rect(), image_);
    }

  private:
    QImage image_;
};

// The value of a size field, or 0 when it holds no usable number.
int sideOf(const QString& text) {
    // Example: "640" gives 640, while "", "0" and "25000" give 0; "25000" passes the five-digit
    // validator but exceeds kLargestSide.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 && value <= kLargestSide ? value : 0;
}

} // namespace

ImageEditor::ImageEditor(DialogProvider& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("imageEditor"));
    setModal(true);
    resize(720, 560);

    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    saveButton_ = new QPushButton(this);
    saveButton_->setObjectName(QStringLiteral("saveOverButton"));
    saveAsButton_ = new QPushButton(this);
    saveAsButton_->setObjectName(QStringLiteral("saveAsButton"));
    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("heading"));
    // None of these buttons becomes the dialog's default button, so Enter in a size field clicks
    // none of them.
    for (QPushButton* b : {saveButton_, saveAsButton_, cancelButton_}) {
        b->setAutoDefault(false);
        top->addWidget(b);
    }
    top->addSpacing(12);
    top->addWidget(heading_, 1);
    v->addLayout(top);

    auto* sizes = new QHBoxLayout;
    // Digits only: anything else is refused as it is typed, so no conversion can fail.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this);
    heightLabel_ = new QLabel(this);
    heightEdit_ = new QLineEdit(this);
    heightEdit_->setObjectName(QStringLiteral("heightEdit"));
    widthLabel_ = new QLabel(this);
    widthEdit_ = new QLineEdit(this);
    widthEdit_->setObjectName(QStringLiteral("widthEdit"));
    // heightEdit_ holds the width and widthEdit_ the height, as setFields and the edit handlers
    // show. Each label is made the buddy of its field, so its mnemonic focuses that field.
    for (auto [label, field] : {std::pair{heightLabel_, heightEdit_}, std::pair{widthLabel_, widthEdit_}}) {
        field->setValidator(digits);
        field->setMaximumWidth(80);
        label->setBuddy(field);
        sizes->addWidget(label);
        sizes->addWidget(field);
    }
    connect(heightEdit_, &QLineEdit::textChanged, this, &ImageEditor::heightEdited);
    connect(widthEdit_, &QLineEdit::textChanged, this, &ImageEditor::widthEdited);

    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("fileTitle"));
    loadedSizeButton_ = new QPushButton(QStringLiteral("1:1"), this);
    loadedSizeButton_->setObjectName(QStringLiteral("loadedSizeButton"));
    zoomSlider_ = new QSlider(Qt::Horizontal, this);
    zoomSlider_->setObjectName(QStringLiteral("zoomSlider"));
    // The zoom is a percentage of base_, from 1 to 200, starting at 100.
    zoomSlider_->setRange(1, 200);
    zoomSlider_->setSingleStep(2);
    zoomSlider_->setValue(100);
    zoomSlider_->setMinimumWidth(160);
    zoomPercent_ = new QLineEdit(QStringLiteral("100 %"), this);
    zoomPercent_->setObjectName(QStringLiteral("zoomPercent"));
    zoomPercent_->setReadOnly(true);
    zoomPercent_->setMaximumWidth(70);
    applySizeButton_ = new QPushButton(this);
    applySizeButton_->setObjectName(QStringLiteral("applySizeButton"));
    sizes->addSpacing(12);
    sizes->addWidget(titleLabel_);
    sizes->addWidget(loadedSizeButton_);
    sizes->addWidget(zoomSlider_, 1);
    sizes->addWidget(zoomPercent_);
    sizes->addWidget(applySizeButton_);
    for (QPushButton* b : {loadedSizeButton_, applySizeButton_})
        b->setAutoDefault(false);
    v->addLayout(sizes);
    connect(zoomSlider_, &QSlider::valueChanged, this, &ImageEditor::zoomChanged);

    // pictureArea_ is the scrolled content. The picture sits at (2, 2) inside it, and
    // setPictureSize keeps the area 4 pixels larger.
    scroll_ = new QScrollArea(this);
    pictureArea_ = new QWidget;
    pictureArea_->setObjectName(QStringLiteral("pictureArea"));
    stretchedPicture_ = new StretchedPicture(pictureArea_);
    stretchedPicture_->setObjectName(QStringLiteral("picture"));
    stretchedPicture_->move(2, 2);
    scroll_->setWidget(pictureArea_);
    v->addWidget(scroll_, 1);

    connect(saveButton_, &QPushButton::clicked, this, &ImageEditor::saveOver);
    connect(saveAsButton_, &QPushButton::clicked, this, &ImageEditor::saveUnderNewName);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(applySizeButton_, &QPushButton::clicked, this, &ImageEditor::applySize);
    connect(loadedSizeButton_, &QPushButton::clicked, this, &ImageEditor::restoreLoadedSize);
}

void ImageEditor::applyTexts() {
    saveButton_->setText(interfaceText(entries::Save));
    saveButton_->setToolTip(interfaceText(entries::Save));
    saveAsButton_->setText(interfaceText(entries::SaveAs));
    saveAsButton_->setToolTip(interfaceText(entries::SaveAs));
    cancelButton_->setText(interfaceText(entries::Cancel));
    cancelButton_->setToolTip(interfaceText(entries::Cancel));
    // heightLabel_ stands beside heightEdit_, which holds the width, so it shows the Width text;
    // widthLabel_ likewise shows Height.
    heightLabel_->setText(interfaceText(entries::Width));
    widthLabel_->setText(interfaceText(entries::Height));
    titleLabel_->setText(interfaceText(entries::Zoom));
    applySizeButton_->setText(interfaceText(entries::Apply));
}

bool ImageEditor::open(const QString& path) {
    // The previous pictures are freed first, even when the new load fails.
    release();
    QString reason;
    GmImage loaded = GmImage::load(path, &reason);
    // An empty size also counts as unreadable, since nothing could be shown or resized.
    if (loaded.isNull() || loaded.size().isEmpty()) {
        dialogs_.message(parentWidget(), QMessageBox::Warning, programTitle(),
                         programText("image_unreadable") + QStringLiteral("\n") + QFileInfo(path).fileName(),
                         QMessageBox::Ok, reason);
        return false;
    }
    path_ = path;
    // Example: "Photo.JPG" gives ".jpg"; a name without a suffix gives an empty extension.
    extension_ = QFileInfo(path).suffix().isEmpty() ? QString()
                                                    : QLatin1Char('.') + QFileInfo(path).suffix().toLower();
    source_ = loaded;
    working_ = loaded;
    applyTexts();
    const QString name = QFileInfo(path).fileName();
    setWindowTitle(QStringLiteral("Tabrix [") + interfaceText(entries::Zoom) + QStringLiteral(": ") + name +
                   QStringLiteral("]"));
    heading_->setText(name);
    zoomSlider_->setEnabled(true);
    {
        // The size comes from the loaded picture below, not from a zoom of the previous one.
        const QSignalBlocker block(zoomSlider_);
        zoomSlider_->setValue(100);
    }
    zoomPercent_->setText(QStringLiteral("100 %"));
    // All three sizes start at the loaded size, so the 100 % zoom, the fields and the shown
    // picture agree.
    loaded_ = base_ = current_ = source_.size();
    showWorking();
    setPictureSize(current_);
    setFields(current_);
    return true;
}

void ImageEditor::showWorking() {
    // Only the first frame of an animation is shown.
    QImage image = working_.toQImage();
    // A JPEG has no transparency to show: the picture is opaque whatever the decoder gave.
    if (extension_ == QLatin1String(".jpg") || extension_ == QLatin1String(".jpeg"))
        image = image.convertToFormat(QImage::Format_RGB32);
    shown_ = image;
    static_cast<StretchedPicture*>(stretchedPicture_)->setImage(image);
}

void ImageEditor::setPictureSize(QSize size) {
    // Example: at 300 x 200 the picture covers (2, 2) to (302, 202) and the area becomes 304 x
    // 204, so the scroll bars follow the typed or zoomed size.
    stretchedPicture_->setGeometry(2, 2, size.width(), size.height());
    pictureArea_->resize(size.width() + 4, size.height() + 4);
}

void ImageEditor::setFields(QSize size) {
    // Setting the texts runs their change handlers, which set the same size again.
    heightEdit_->setText(QString::number(size.width()));
    widthEdit_->setText(QString::number(size.height()));
}

void ImageEditor::heightEdited(const QString& text) {
    // Only current_ and the shown size change. base_ stays, so a later zoom is still a percentage
    // of base_, not of the typed size.
    const int width = sideOf(text);
    if (width == 0 || source_.isNull()) return; // an empty field, or one being typed, changes nothing
    current_.setWidth(width);
    setPictureSize(current_);
}

void ImageEditor::widthEdited(const QString& text) {
    const int height = sideOf(text);
    if (height == 0 || source_.isNull()) return;
    current_.setHeight(height);
    setPictureSize(current_);
}

void ImageEditor::zoomChanged(int percent) {
    zoomPercent_->setText(QString::number(percent) + QStringLiteral(" %"));
    // Integer division truncates: from a base of 640 x 480, 50 % gives 320 x 240 and 33 % gives
    // 211 x 158. A 1 % zoom of 150 x 100 gives 1 x 1, which the check below ignores.
    const QSize zoomed(base_.width() * percent / 100, base_.height() * percent / 100);
    // A picture of one pixel or less cannot be shown nor saved usefully: such a zoom is ignored, the
    // size stays what it was.
    if (zoomed.width() <= 1 || zoomed.height() <= 1) return;
    current_ = zoomed;
    setPictureSize(current_);
    setFields(current_);
}

void ImageEditor::applySize() {
    if (source_.isNull()) return;
    // From the picture as loaded, so that fixing several times in a row does not blur it.
    working_ = source_.resampled(current_);
    base_ = current_;
    setPictureSize(current_);
    showWorking();
    // The signal is not blocked here. A move to 100 runs zoomChanged, which sets current_ to base_
    // and rewrites the percentage and the fields; if the slider already reads 100, no signal fires
    // and nothing needs changing.
    zoomSlider_->setValue(100);
}

void ImageEditor::restoreLoadedSize() {
    if (source_.isNull()) return;
    // Undoes every applied size and zoom: base_, current_ and the fields return to loaded_, and
    // working_ to the loaded picture without resampling.
    base_ = loaded_;
    {
        const QSignalBlocker block(zoomSlider_);
        zoomSlider_->setValue(100);
    }
    zoomPercent_->setText(QStringLiteral("100 %"));
    current_ = loaded_;
    working_ = source_;
    showWorking();
    setPictureSize(current_);
    setFields(current_);
}

bool ImageEditor::saveImage(const QString& fileName) {
    if (source_.isNull() || fileName.isEmpty()) return false;
    // The file is made from source_ at current_, so a typed or zoomed size is saved even if it was
    // never applied. A frame already at that size is copied without resizing.
    const QString failure = source_.resampled(current_).save(fileName);
    if (failure.isEmpty()) return true;
    dialogs_.message(this, QMessageBox::Warning, programTitle(),
                     programText("image_not_saved") + QStringLiteral("\n") + QFileInfo(fileName).fileName(),
                     QMessageBox::Ok, failure);
    return false;
}

void ImageEditor::saveOver() {
    // The new file replaces the opened one, encoded in the format named by its extension.
    saveImage(path_);
}

void ImageEditor::saveUnderNewName() {
    const QString filter = QStringLiteral("IMG|*.jpg;*.jpeg;*.gif;*.png");
    QString name = dialogs_.saveFile(this, interfaceText(entries::SaveAs), path_, filter);
    if (name.isEmpty()) return;
    // Example: with extension_ ".png", both "copy" and "copy." become "copy.png"; a name with a
    // suffix is kept as typed.
    if (QFileInfo(name).suffix().isEmpty()) {
        if (name.endsWith(QLatin1Char('.'))) name.chop(1);
        name += extension_;
    }
    saveImage(name);
}

void ImageEditor::release() {
    source_ = GmImage();
    working_ = GmImage();
    shown_ = QImage();
    // The pictures stay in memory until released; setting a null image also clears the picture on
    // screen.
    if (stretchedPicture_) static_cast<StretchedPicture*>(stretchedPicture_)->setImage(QImage());
}

void ImageEditor::done(int result) {
    // Cancel, Escape and the window's close box all end here: the pictures are freed at every closing.
    release();
    QDialog::done(result);
}

} // namespace tabrix
