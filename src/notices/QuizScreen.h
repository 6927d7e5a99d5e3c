#pragma once

#include "controls/RadioButtonGroup.h"
#include "core/JexCanvas.h"

class QLayout;

namespace orvelin {

struct CoreContext;
class TextInput;

/// A survey of one question, in Lithuanian whatever the language: with which company the user calls
/// abroad. The opener removes it when it raises closeQuizScreen().
class QuizScreen final : public JexCanvas
{
    Q_OBJECT

public:
    explicit QuizScreen(const CoreContext &core);

    /// Call it once the screen is on the stage.
    void setParams(int userID);

signals:
    /// The answer is on its way; the call goes on without the screen.
    void closeQuizScreen();

private:
    enum Answer { UsingService, NotUsingService };

    bool eventFilter(QObject *watched, QEvent *event) override;
    QLayout *makeUsingRow();
    QLayout *makeNotUsingRow();
    QWidget *makeChoiceText(const QString &text, Answer answer);
    void chooseOnClick(QWidget *widget, Answer answer);
    void send();

    const CoreContext &m_core;
    int m_userID = 0;
    RadioButtonGroup m_rbUA;
    QHash<const QObject *, Answer> m_clickAnswers;
    TextInput *m_tPhoneCompany;
};

} // namespace orvelin
