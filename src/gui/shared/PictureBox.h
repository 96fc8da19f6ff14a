#pragma once
#include <QLabel>

#include <functional>

namespace tabrix {

// A picture control of a page panel: shows a picture scaled into its box, or the placeholder of an
// animation or video, and is a drop target for resources.
class PictureBox : public QLabel {
    Q_OBJECT
  public:
    explicit PictureBox(const QString& name, QWidget* parent = nullptr);

    // Shows the picture of a file; an unreadable file leaves the box empty. Returns whether it loaded.
    bool loadPicture(const QString& path);
    void setPicture(const QPixmap& picture);
    // The placeholder picture `placeholderPicture` of animations and videos.
    void showPlaceholder();
    void clearPicture();

    bool isPlaceholder() const { return placeholder_; }
    bool hasPicture() const { return !picture_.isNull(); }
    // The size of the picture shown, (0, 0) when there is none.
    QSize pictureSize() const { return picture_.size(); }
    // True: the box takes the size of its picture (movable pictures); false: the picture is scaled in.
    void setNaturalSize(bool natural) { natural_ = natural; }

    // Drop rules: whether a resource drag is accepted now, and what a drop does.
    std::function<bool()> canDrop;
    std::function<void()> dropped;
    // Filling the box without a drag: Enter on the box, or a click on a box that does not move
    // (setNaturalSize false). Set, the box takes the keyboard focus.
    std::function<void()> choose;
    void setChoose(std::function<void()> handler);

    static QPixmap placeholderPicture();

  signals:
    void pressed();

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void repaintPicture();

    QPixmap picture_;
    bool placeholder_ = false;
    bool natural_ = false;
};

// Makes a widget follow the mouse while its button is held: the new left and top are the old ones
// plus the mouse displacement, never below 0. `moved` hears every new position.
void makeMovable(QWidget* widget, std::function<void(QPoint)> moved = {});

} // namespace tabrix
