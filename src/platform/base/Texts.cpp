/*
 * Keeps one translator installed for the chosen language. setLocale() turns a locale into its
 * index in kLocales, the Catalogue loads the file for that index, and its switched() signal then
 * runs the functions given to follow().
 */
#include "platform/base/Texts.h"

#include "platform/base/Assets.h"
#include "platform/base/BaseTrace.h"
#include "platform/base/Literals.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include <algorithm>
#include <array>

namespace orvelin::Texts {
namespace {

// The position is the number that id() returns, so the order must stay and kEnglish must point at
// "en_US". The first two letters pick the file: "lt_LT" loads orvelin_lt.qm.
constexpr std::array kLocales{"lt_LT"_L1, "en_US"_L1, "ru_RU"_L1, "ro_RO"_L1};
constexpr int kEnglish = 1;

/// Belongs to the application object, as its translator must.
class Catalogue final : public QObject
{
    Q_OBJECT

public:
    static Catalogue &instance()
    {
        // Empties itself when the application object deletes the catalogue, so no dangling pointer
        // stays behind.
        static QPointer<Catalogue> catalogue;
        if (!catalogue)
            catalogue = new Catalogue(QCoreApplication::instance());
        return *catalogue;
    }

    int id() const { return m_id; }

    void load(int id)
    {
        // The number alone is not enough: m_id starts as English before anything is loaded, so the
        // first switch to English must still load.
        if (id == m_id && !m_translator.isEmpty())
            return;
        m_id = id;
        QCoreApplication::removeTranslator(&m_translator);
        const QString path = assetPath(u"translations/orvelin_%1.qm"_s.arg(kLocales[id].left(2)));
        if (!m_translator.load(path))
            qCWarning(lcBase, "Cannot load the texts in %s", qPrintable(path));
        QCoreApplication::installTranslator(&m_translator);
        // Comes after the install, so that followers read the new texts.
        emit switched();
    }

signals:
    void switched();

private:
    using QObject::QObject;

    QTranslator m_translator;
    int m_id = kEnglish;
};

} // namespace

void setLocale(const QString &locale)
{
    const auto found = std::find(kLocales.begin(), kLocales.end(), locale);
    if (found != kLocales.end())
        Catalogue::instance().load(int(found - kLocales.begin()));
}

QString locale()
{
    return kLocales[id()];
}

int id()
{
    return Catalogue::instance().id();
}

QString text(const QString &id)
{
    return qtTrId(id.toUtf8().constData());
}

void follow(const QObject *owner, std::function<void()> relabel)
{
    relabel();
    QObject::connect(&Catalogue::instance(), &Catalogue::switched, owner, std::move(relabel));
}

} // namespace orvelin::Texts

#include "Texts.moc"
