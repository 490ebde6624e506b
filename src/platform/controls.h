#pragma once
// The windowed controls: real child widgets, always in front of the drawing. Each is placed by a
// rectangle in pixels (see twips()) and stacks in front of the controls created before it.

#include <QAbstractButton>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace platform {

// A picture box: shows its picture from the top left corner inside a sunken border, takes the
// focus when pressed (before its click), and reports a click. The second press of a quick
// double-click is its double-click, not another press and click.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QWidget *parent, const QRect &geometry, const QImage &picture = {});
    void setPicture(const QImage &picture);

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage m_picture;
    bool m_pressed = false;
};

// An option button whose caption wraps at blanks. All option buttons with the same parent form
// one group: selecting one clears the others.
class OptionButton : public QAbstractButton {
    Q_OBJECT
public:
    OptionButton(QWidget *parent, const QRect &geometry, const QString &caption);
    void setTextColour(const QColor &colour);
    // Selects the button as a click would, raising its click.
    void select();
    // The lines the caption shows in, beside the indicator.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    int indicatorSize() const;
    QRect captionArea() const;
};

// A labelled frame drawn behind other controls; it holds none of them and takes no focus.
class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(QWidget *parent, const QRect &geometry, const QString &caption);
    void setCaptionColour(const QColor &colour);
    QString caption() const { return m_caption; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QColor m_captionColour;
};

// A push button whose caption is centred and broken at blanks when wider than the button.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget *parent, const QRect &geometry, const QString &caption);
    // The lines the caption shows in.
    QStringList lines() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionArea() const;
};

// A list box read by its selected index (-1 none). A press on an item is its click, also on the
// item already selected; so is every other change of the selected index (keys, code), clearing
// included.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(QWidget *parent, const QRect &geometry, const QStringList &items = {});
    int selectedIndex() const;
    void setSelectedIndex(int index);
    void setBackgroundColour(const QColor &colour);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void selectionChanged(const QItemSelection &selected,
                          const QItemSelection &deselected) override;

private:
    int m_index = -1;
    bool m_pressing = false;
};

// A one-line text box whose lost focus is reported before the click of the control that took
// the focus. Focus leaving with its window (hiding, another window activated) is not a loss.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget *parent, const QRect &geometry);
    void setBackgroundColour(const QColor &colour);

signals:
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

// A caption broken into lines at blanks only (never after a hyphen), each line as long as fits
// the width; a word wider than the width stands alone on its line.
QStringList captionLines(const QString &caption, const QFontMetrics &metrics, int width);

} // namespace platform
