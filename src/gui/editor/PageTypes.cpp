#include "editor/PageTypes.h"

#include "pages/PageCatalogue.h"

#include <QFrame>
#include <QPainter>
#include <QVBoxLayout>

#include <array>
#include <memory>

namespace tabrix {

const TypeSpec* typeSpec(int type) {
    static const auto specs = [] {
        std::array<std::unique_ptr<TypeSpec>, kPageTypeCount + 1> all;
        for (TypeSpec (*make)() :
             {multipleAnswerSpec,   imageTextSpec,      puzzleSpec,    wordSearchSpec, xRaysSpec,
              classifyTextsSpec,    classifyImagesSpec, sentencesSpec, linksSpec,      questionsSpec,
              identifyImagesSpec,   imageGallerySpec,   dragTextsSpec, dragImagesSpec, menuSpec,
              externalActivitySpec, pairsSpec,          completeSpec,  secretWordSpec, tagsSpec,
              soundGallerySpec,     identifySoundsSpec, moveImagesSpec}) {
            auto spec = std::make_unique<TypeSpec>(make());
            const int t = spec->type;
            all[t] = std::move(spec);
        }
        return all;
    }();
    return type >= 1 && type <= kPageTypeCount ? specs[type].get() : nullptr;
}

QWidget* previewArea(TypePanel& panel, const char* name, int width, int height) {
    auto* area = new QFrame(&panel);
    area->setObjectName(QString::fromLatin1(name));
    area->setFixedSize(width, height);
    area->setFrameShape(QFrame::StyledPanel);
    area->setStyleSheet(QStringLiteral("QFrame#%1 { background: #f4f4f4; }").arg(QString::fromLatin1(name)));
    panel.top()->addWidget(area, 0, Qt::AlignLeft);
    return area;
}

QPixmap blankSquare(int number) {
    QPixmap p(40, 40);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(QColor(0x80, 0x80, 0x80));
    g.drawRect(0, 0, 39, 39);
    g.setPen(Qt::black);
    g.drawText(QRect(10, 10, 20, 20), Qt::AlignLeft | Qt::AlignTop, QString::number(number));
    return p;
}

} // namespace tabrix
