/*
 * Builds the fixed 240 by 200 splash out of children placed by absolute geometry. A white frame
 * with a two-pixel teal box fills the window. The program name sits large and bold in teal near
 * the top, and a teal band with the version in white runs along the bottom. The whole is then
 * centred on the free area of the primary screen.
 */
#include "app/SplashWindow.h"

#include "shared/Version.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace tabrix {

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("splashWindow"));
    setFixedSize(240, 200);

    // Colours through palettes rather than style sheets: the splash is the first thing drawn, and a
    // style sheet would have its parser start up first.
    const QColor teal(0x00, 0x80, 0x80);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("splashFrame"));
    // The frame covers the whole window, so its white fill is the splash background;
    // autoFillBackground is what makes the Window colour get painted.
    frame->setGeometry(0, 0, 240, 200);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(2);
    QPalette framePalette = frame->palette();
    framePalette.setColor(QPalette::Window, Qt::white);
    framePalette.setColor(QPalette::WindowText, teal);
    frame->setPalette(framePalette);
    frame->setAutoFillBackground(true);

    // The program's mark: its name drawn large where the picture sits.
    auto* mark = new QLabel(QStringLiteral("Tabrix"), this);
    mark->setObjectName(QStringLiteral("splashPicture"));
    mark->setGeometry(58, 16, 124, 124);
    mark->setAlignment(Qt::AlignCenter);
    QFont markFont(QStringLiteral("Sans"));
    markFont.setPixelSize(30);
    markFont.setBold(true);
    mark->setFont(markFont);
    QPalette markPalette = mark->palette();
    markPalette.setColor(QPalette::WindowText, teal);
    mark->setPalette(markPalette);

    // splashPicture_ holds the version band. The label named "splashPicture" is the mark above.
    splashPicture_ = new QLabel(QString::fromUtf8(kVersionText), this);
    splashPicture_->setObjectName(QStringLiteral("splashText"));
    // The band runs the full width from y 156 to 184, leaving 16 pixels of white below it.
    splashPicture_->setGeometry(0, 156, 240, 28);
    splashPicture_->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(16);
    splashPicture_->setFont(font);
    splashPicture_->setAutoFillBackground(true);
    QPalette bandPalette = splashPicture_->palette();
    bandPalette.setColor(QPalette::Window, teal);
    bandPalette.setColor(QPalette::WindowText, Qt::white);
    splashPicture_->setPalette(bandPalette);

    // Without a primary screen the window stays wherever Qt first puts it.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Moves by the difference of the centres. For a 1920 by 1040 area at the origin: (959,519)
        // minus (119,99) gives (840,420).
        move(area.center() - rect().center());
    }
}

} // namespace tabrix
