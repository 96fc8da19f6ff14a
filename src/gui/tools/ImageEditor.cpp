#include "tools/ImageEditor.h"

#include "app/DialogProvider.h"
#include "app/InterfaceTexts.h"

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
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= 1 && value <= kLargestSide ? value : 0;
}

} // namespace

ImageEditor::ImageEditor(DialogProvider& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("Form2"));
    setModal(true);
    resize(720, 560);

    auto* v = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    btgrd_ = new QPushButton(this);
    btgrd_->setObjectName(QStringLiteral("btgrd"));
    btgrdc_ = new QPushButton(this);
    btgrdc_->setObjectName(QStringLiteral("btgrdc"));
    btccel_ = new QPushButton(this);
    btccel_->setObjectName(QStringLiteral("btccel"));
    editim_ = new QLabel(this);
    editim_->setObjectName(QStringLiteral("editim"));
    for (QPushButton* b : {btgrd_, btgrdc_, btccel_}) {
        b->setAutoDefault(false);
        top->addWidget(b);
    }
    top->addSpacing(12);
    top->addWidget(editim_, 1);
    v->addLayout(top);

    auto* sizes = new QHBoxLayout;
    // Digits only: anything else is refused as it is typed, so no conversion can fail.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this);
    imxaLabel_ = new QLabel(this);
    imxa_ = new QLineEdit(this);
    imxa_->setObjectName(QStringLiteral("imxa"));
    imxlLabel_ = new QLabel(this);
    imxl_ = new QLineEdit(this);
    imxl_->setObjectName(QStringLiteral("imxl"));
    for (auto [label, field] : {std::pair{imxaLabel_, imxa_}, std::pair{imxlLabel_, imxl_}}) {
        field->setValidator(digits);
        field->setMaximumWidth(80);
        label->setBuddy(field);
        sizes->addWidget(label);
        sizes->addWidget(field);
    }
    connect(imxa_, &QLineEdit::textChanged, this, &ImageEditor::imxaChange);
    connect(imxl_, &QLineEdit::textChanged, this, &ImageEditor::imxlChange);

    ltitulo_ = new QLabel(this);
    ltitulo_->setObjectName(QStringLiteral("ltitulo"));
    bttamorg_ = new QPushButton(QStringLiteral("1:1"), this);
    bttamorg_->setObjectName(QStringLiteral("bttamorg"));
    barra_ = new QSlider(Qt::Horizontal, this);
    barra_->setObjectName(QStringLiteral("barra"));
    barra_->setRange(1, 200);
    barra_->setSingleStep(2);
    barra_->setValue(100);
    barra_->setMinimumWidth(160);
    txtporc_ = new QLineEdit(QStringLiteral("100 %"), this);
    txtporc_->setObjectName(QStringLiteral("txtporc"));
    txtporc_->setReadOnly(true);
    txtporc_->setMaximumWidth(70);
    btfixar_ = new QPushButton(this);
    btfixar_->setObjectName(QStringLiteral("btfixar"));
    sizes->addSpacing(12);
    sizes->addWidget(ltitulo_);
    sizes->addWidget(bttamorg_);
    sizes->addWidget(barra_, 1);
    sizes->addWidget(txtporc_);
    sizes->addWidget(btfixar_);
    for (QPushButton* b : {bttamorg_, btfixar_})
        b->setAutoDefault(false);
    v->addLayout(sizes);
    connect(barra_, &QSlider::valueChanged, this, &ImageEditor::barraChange);

    scroll_ = new QScrollArea(this);
    panel4_ = new QWidget;
    panel4_->setObjectName(QStringLiteral("Panel4"));
    imaxe_ = new StretchedPicture(panel4_);
    imaxe_->setObjectName(QStringLiteral("imaxe"));
    imaxe_->move(2, 2);
    scroll_->setWidget(panel4_);
    v->addWidget(scroll_, 1);

    connect(btgrd_, &QPushButton::clicked, this, &ImageEditor::btgrdClick);
    connect(btgrdc_, &QPushButton::clicked, this, &ImageEditor::btgrdcClick);
    connect(btccel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btfixar_, &QPushButton::clicked, this, &ImageEditor::btfixarClick);
    connect(bttamorg_, &QPushButton::clicked, this, &ImageEditor::bttamorgClick);
}

void ImageEditor::applyTexts() {
    btgrd_->setText(interfaceText(2));
    btgrd_->setToolTip(interfaceText(2));
    btgrdc_->setText(interfaceText(136));
    btgrdc_->setToolTip(interfaceText(136));
    btccel_->setText(interfaceText(137));
    btccel_->setToolTip(interfaceText(137));
    imxaLabel_->setText(interfaceText(134));
    imxlLabel_->setText(interfaceText(135));
    ltitulo_->setText(interfaceText(133));
    btfixar_->setText(interfaceText(131));
}

bool ImageEditor::open(const QString& path) {
    release();
    QString reason;
    GmImage loaded = GmImage::load(path, &reason);
    if (loaded.isNull() || loaded.size().isEmpty()) {
        dialogs_.message(parentWidget(), QMessageBox::Warning, programTitle(),
                         programText("image_unreadable") + QStringLiteral("\n") + QFileInfo(path).fileName(),
                         QMessageBox::Ok, reason);
        return false;
    }
    path_ = path;
    extension_ = QFileInfo(path).suffix().isEmpty() ? QString()
                                                    : QLatin1Char('.') + QFileInfo(path).suffix().toLower();
    source_ = loaded;
    working_ = loaded;
    applyTexts();
    const QString name = QFileInfo(path).fileName();
    setWindowTitle(QStringLiteral("Tabrix [") + interfaceText(133) + QStringLiteral(": ") + name +
                   QStringLiteral("]"));
    editim_->setText(name);
    barra_->setEnabled(true);
    {
        // The size comes from the loaded picture below, not from a zoom of the previous one.
        const QSignalBlocker block(barra_);
        barra_->setValue(100);
    }
    txtporc_->setText(QStringLiteral("100 %"));
    loaded_ = base_ = current_ = source_.size();
    showWorking();
    setPictureSize(current_);
    setFields(current_);
    return true;
}

void ImageEditor::showWorking() {
    QImage image = working_.toQImage();
    // A JPEG has no transparency to show: the picture is opaque whatever the decoder gave.
    if (extension_ == QLatin1String(".jpg") || extension_ == QLatin1String(".jpeg"))
        image = image.convertToFormat(QImage::Format_RGB32);
    shown_ = image;
    static_cast<StretchedPicture*>(imaxe_)->setImage(image);
}

void ImageEditor::setPictureSize(QSize size) {
    imaxe_->setGeometry(2, 2, size.width(), size.height());
    panel4_->resize(size.width() + 4, size.height() + 4);
}

void ImageEditor::setFields(QSize size) {
    // Setting the texts runs their change handlers, which set the same size again.
    imxa_->setText(QString::number(size.width()));
    imxl_->setText(QString::number(size.height()));
}

void ImageEditor::imxaChange(const QString& text) {
    const int width = sideOf(text);
    if (width == 0 || source_.isNull()) return; // an empty field, or one being typed, changes nothing
    current_.setWidth(width);
    setPictureSize(current_);
}

void ImageEditor::imxlChange(const QString& text) {
    const int height = sideOf(text);
    if (height == 0 || source_.isNull()) return;
    current_.setHeight(height);
    setPictureSize(current_);
}

void ImageEditor::barraChange(int percent) {
    txtporc_->setText(QString::number(percent) + QStringLiteral(" %"));
    const QSize zoomed(base_.width() * percent / 100, base_.height() * percent / 100);
    // A picture of one pixel or less cannot be shown nor saved usefully: such a zoom is ignored, the
    // size stays what it was.
    if (zoomed.width() <= 1 || zoomed.height() <= 1) return;
    current_ = zoomed;
    setPictureSize(current_);
    setFields(current_);
}

void ImageEditor::btfixarClick() {
    if (source_.isNull()) return;
    // From the picture as loaded, so that fixing several times in a row does not blur it.
    working_ = source_.resampled(current_);
    base_ = current_;
    setPictureSize(current_);
    showWorking();
    barra_->setValue(100);
}

void ImageEditor::bttamorgClick() {
    if (source_.isNull()) return;
    base_ = loaded_;
    {
        const QSignalBlocker block(barra_);
        barra_->setValue(100);
    }
    txtporc_->setText(QStringLiteral("100 %"));
    current_ = loaded_;
    working_ = source_;
    showWorking();
    setPictureSize(current_);
    setFields(current_);
}

bool ImageEditor::gardarimaxe(const QString& fileName) {
    if (source_.isNull() || fileName.isEmpty()) return false;
    const QString failure = source_.resampled(current_).save(fileName);
    if (failure.isEmpty()) return true;
    dialogs_.message(this, QMessageBox::Warning, programTitle(),
                     programText("image_not_saved") + QStringLiteral("\n") + QFileInfo(fileName).fileName(),
                     QMessageBox::Ok, failure);
    return false;
}

void ImageEditor::btgrdClick() {
    gardarimaxe(path_);
}

void ImageEditor::btgrdcClick() {
    const QString filter = QStringLiteral("IMG|*.jpg;*.jpeg;*.gif;*.png");
    QString name = dialogs_.saveFile(this, interfaceText(136), path_, filter);
    if (name.isEmpty()) return;
    if (QFileInfo(name).suffix().isEmpty()) {
        if (name.endsWith(QLatin1Char('.'))) name.chop(1);
        name += extension_;
    }
    gardarimaxe(name);
}

void ImageEditor::release() {
    source_ = GmImage();
    working_ = GmImage();
    shown_ = QImage();
    if (imaxe_) static_cast<StretchedPicture*>(imaxe_)->setImage(QImage());
}

void ImageEditor::done(int result) {
    // Cancel, Escape and the window's close box all end here: the pictures are freed at every closing.
    release();
    QDialog::done(result);
}

} // namespace tabrix
