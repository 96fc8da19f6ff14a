#include "app/SplashWindow.h"

#include "app/Version.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace tabrix {

SplashWindow::SplashWindow(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmsplash"));
    setFixedSize(240, 200);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Shape1"));
    frame->setGeometry(0, 0, 240, 200);
    frame->setFrameShape(QFrame::Box);
    frame->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: white; border: 2px solid #008080; }"));

    // The program's mark: its name drawn large where the picture sits.
    auto* mark = new QLabel(QStringLiteral("Tabrix"), this);
    mark->setObjectName(QStringLiteral("Image1"));
    mark->setGeometry(58, 16, 124, 124);
    mark->setAlignment(Qt::AlignCenter);
    QFont markFont(QStringLiteral("Sans"));
    markFont.setPixelSize(30);
    markFont.setBold(true);
    mark->setFont(markFont);
    mark->setStyleSheet(QStringLiteral("color: #008080;"));

    lbsplash_ = new QLabel(QString::fromUtf8(kVersionText), this);
    lbsplash_->setObjectName(QStringLiteral("lbsplash"));
    lbsplash_->setGeometry(0, 156, 240, 28);
    lbsplash_->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(16);
    lbsplash_->setFont(font);
    lbsplash_->setAutoFillBackground(true);
    lbsplash_->setStyleSheet(QStringLiteral("background: #008080; color: white;"));

    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

} // namespace tabrix
