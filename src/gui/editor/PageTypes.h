#pragma once
// The binding tables (and hooks) of the page types that have an editor panel.
#include "editor/TypePanel.h"

namespace tabrix {

TypeSpec multipleAnswerSpec();
TypeSpec imageTextSpec();
TypeSpec puzzleSpec();
TypeSpec wordSearchSpec();
TypeSpec xRaysSpec();
TypeSpec classifyTextsSpec();
TypeSpec classifyImagesSpec();
TypeSpec sentencesSpec();
TypeSpec linksSpec();
TypeSpec questionsSpec();
TypeSpec identifyImagesSpec();
TypeSpec imageGallerySpec();
TypeSpec dragTextsSpec();
TypeSpec dragImagesSpec();
TypeSpec menuSpec();
TypeSpec externalActivitySpec();
TypeSpec pairsSpec();
TypeSpec completeSpec();
TypeSpec secretWordSpec();
TypeSpec tagsSpec();
TypeSpec soundGallerySpec();
TypeSpec identifySoundsSpec();
TypeSpec moveImagesSpec();
TypeSpec chooseSpec();
TypeSpec clockSpec();
TypeSpec operationsSpec();
TypeSpec panelSpec();
TypeSpec links2Spec();
TypeSpec textSpec();
TypeSpec tags2Spec();
TypeSpec measureSpec();
TypeSpec seriesSpec();
TypeSpec operations2Spec();
TypeSpec sortTextsSpec();
TypeSpec sortImagesSpec();
TypeSpec symmetrySpec();
TypeSpec pyramidSpec();
TypeSpec templateSpec();
TypeSpec pairs2Spec();
TypeSpec fractionsSpec();
TypeSpec fractions2Spec();
TypeSpec schemeSpec();
TypeSpec orthographySpec();
TypeSpec identifyImages2Spec();
TypeSpec dictationSpec();
TypeSpec relationsSpec();
TypeSpec classifySpec();
TypeSpec sentences2Spec();
TypeSpec formulaeSpec();
TypeSpec lettersSpec();
TypeSpec memorySpec();

// An area of the designed size in which movable pictures and frames lie at their pixel positions; it
// grows to hold an item placed or dragged beyond its edges.
QWidget* previewArea(TypePanel& panel, const char* name, int width, int height);
// Paints the frames of the named pictures in a swatch's colour.
void paintFrames(TypePanel& p, const char* swatch, std::initializer_list<const char*> pictures);
// A numbered blank square of 40 x 40 pixels: the place of a movable picture that has no picture.
QPixmap blankSquare(int number);

} // namespace tabrix
