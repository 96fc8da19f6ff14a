#pragma once
// The panel tables of the page types, one maker per type, grouped in files by family as the player
// groups them: questions, words, images, numbers and text. typePanel(N) finds them.
#include "editor/TypePanel.h"

#include <initializer_list>
#include <vector>

class QFrame;
class QLineEdit;
class QPixmap;

class QToolButton;

namespace tabrix {

class HtmlView;

class ColorSwatch;

// Questions: PanelsQuestions.cpp
PanelTable multipleAnswerPanel();
PanelTable questionsPanel();
PanelTable completePanel();
PanelTable secretWordPanel();
// Words: PanelsWords.cpp
PanelTable wordSearchPanel();
PanelTable classifyTextsPanel();
PanelTable sentencesPanel();
PanelTable dragTextsPanel();
PanelTable tagsPanel();
PanelTable sortTextsPanel();
PanelTable pyramidPanel();
PanelTable orthographyPanel();
PanelTable dictationPanel();
PanelTable relationsPanel();
PanelTable classifyPanel();
PanelTable sentences2Panel();
PanelTable lettersPanel();
// Images: PanelsImages.cpp, and PanelsImagesPlaced.cpp for those placed on a preview area
PanelTable puzzlePanel();
PanelTable xRaysPanel();
PanelTable classifyImagesPanel();
PanelTable identifyImagesPanel();
PanelTable imageGalleryPanel();
PanelTable dragImagesPanel();
PanelTable pairsPanel();
PanelTable soundGalleryPanel();
PanelTable identifySoundsPanel();
PanelTable moveImagesPanel();
// Text: PanelsText.cpp, and PanelsNavigation.cpp for the menu and the external activity
PanelTable imageTextPanel();
PanelTable linksPanel();
PanelTable panelPanel();
PanelTable links2Panel();
PanelTable textPanel();
PanelTable templatePanel();
PanelTable schemePanel();
PanelTable menuPanel();
PanelTable externalActivityPanel();
// Images where the student picks, pairs or orders pictures: PanelsImageMatching.cpp
PanelTable choosePanel();
PanelTable tags2Panel();
PanelTable seriesPanel();
PanelTable sortImagesPanel();
PanelTable pairs2Panel();
PanelTable identifyImages2Panel();
PanelTable memoryPanel();
// Numbers: PanelsNumbers.cpp
PanelTable clockPanel();
PanelTable operationsPanel();
PanelTable measurePanel();
PanelTable operations2Panel();
PanelTable fractionsPanel();
PanelTable fractions2Panel();
// Grids of characters: PanelsGrids.cpp
PanelTable symmetryPanel();
PanelTable formulaePanel();

// An area of the designed size in which movable pictures and frames lie at their pixel positions; it
// grows to hold an item placed or dragged beyond its edges.
QWidget* previewArea(TypePanel& panel, const char* name, int width, int height);
// A numbered blank square of 40 x 40 pixels: the place of a movable picture that has no picture.
QPixmap blankSquare(int number);
// A framed box of a preview area, styled as given.
QFrame* previewFrame(QWidget* parent, const char* name, const QString& style);
// A read-only edit of 52 pixels showing a coordinate.
QLineEdit* coordinateEdit(QWidget* parent, const char* name);
// An HTML pane of a page text; a click on it opens the visual editor.
HtmlView* textPane(const QString& name, QWidget* parent);
// The "HTML" button that opens the plain text editor on an HTML pane of the panel.
QToolButton* plainEditorButton(QWidget* parent, const char* name, HtmlView* pane);

// The frames of the pictures a swatch colours (types 7, 14, 17, 24): found once, painted on every load.
struct FramedParts : PanelParts {
    ColorSwatch* swatch = nullptr;
    std::vector<QWidget*> frames;
    void paint() const;
};
// Makes a table's resolve hook find the swatch and the pictures, and its afterLoad paint them.
void paintFramesOnLoad(PanelTable& table, const char* swatch, std::initializer_list<const char*> pictures);

} // namespace tabrix
