#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace orvelin {

class Stage;

enum class Modality { Modeless, Modal };

/// The pop-ups of a stage: siblings above its content. A modal one, while visible, dims what lies
/// beneath it and keeps the pointer from it; keys follow the focus alone.
///
/// The stack owns its pop-ups. One that is hidden stays in the stack, one that is deleted leaves
/// it.
class PopUpStack final : public QObject
{
    Q_OBJECT

public:
    explicit PopUpStack(Stage &stage);

    /// Puts the widget on top and shows it, unless it was hidden on purpose. The focus is left
    /// alone.
    void add(QWidget *popUp, Modality modality);

    template <typename PopUp, typename... Arguments>
    PopUp *create(Modality modality, Arguments &&...arguments)
    {
        auto *popUp = new PopUp(std::forward<Arguments>(arguments)...);
        add(popUp, modality);
        return popUp;
    }

    /// Hides the pop-up now and deletes it later. If it holds the focus, that goes back to where it
    /// was when the pop-up was added. A widget that is not in the stack is left alone.
    void remove(QWidget *popUp);

    void bringToFront(QWidget *popUp);
    /// Beneath every other pop-up, still above the content.
    void sendToBack(QWidget *popUp);
    /// Over the middle of `over`, by default of the stage.
    void center(QWidget *popUp, const QWidget *over = nullptr) const;

    bool contains(const QWidget *popUp) const;
    /// From the bottom to the top.
    QList<QWidget *> all() const;
    QList<QWidget *> visible() const;
    QList<QWidget *> visibleModal() const;
    /// Of the visible modal ones; null when there is none.
    QWidget *topMostModal() const;

    /// The class name without its namespace: "ControlMenu".
    static QString className(const QObject *popUp);

signals:
    void added(QWidget *popUp);
    /// The pop-up has left the stack and is not deleted yet.
    void removed(QWidget *popUp);

private:
    struct Entry
    {
        QWidget *popUp = nullptr;
        QPointer<QWidget> scrim;
        QPointer<QWidget> formerFocus;

        const QObject *identity() const { return popUp; }
    };

    bool eventFilter(QObject *watched, QEvent *event) override;
    std::vector<Entry>::iterator find(const QObject *popUp);
    void drop(const QObject *popUp, bool holdsFocus);
    void restack();

    Stage &m_stage;
    std::vector<Entry> m_entries;
};

} // namespace orvelin
