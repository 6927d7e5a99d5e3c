#pragma once

#include "devserver/Http.h"
#include "devserver/Listener.h"
#include "devserver/ServiceState.h"
#include "platform/base/Value.h"

#include <QHash>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace orvelin::devserver {

struct Call
{
    QString service;
    QString operation;
    ValueList arguments;
};

/// The service's web server: the AMF gateway and a few documents.
///
/// A call of an unknown operation, or with arguments of the wrong number or kind, is answered with
/// a fault. Where a function takes an `operation`, a document's path ("/update.apk") or `kAny` will
/// do as well. Failures and delays last until `heal()`, changed answers until `restoreAnswers()`.
class Gateway final : public QObject
{
    Q_OBJECT

public:
    enum class Failure {
        Fault,     ///< "onStatus"; for a document, status 404.
        HttpError, ///< Status 500.
        Silence,   ///< The connection stays open, and nothing comes.
        CutShort,  ///< The connection closes half way through the answer.
    };
    using Rewrite = std::function<Value(const Value &answer, const Call &call)>;

    static constexpr char kAny[] = "*";

    /// `state` must outlive the gateway.
    explicit Gateway(ServiceState &state);

    /// Whether one of the four services has an operation of this name.
    static bool knows(const QString &operation);

    bool listen(quint16 port = 0) { return m_listener.listen(port); }
    QUrl baseUrl() const;
    QUrl url() const;

    /// Serves `body` at `path` and returns its address.
    QUrl publish(const QString &path, const QByteArray &body,
                 const QByteArray &contentType = "application/octet-stream");

    /// What the operation answers, without the network, the record of calls or any failure. Nothing
    /// if it does not exist or the arguments don't fit.
    std::optional<Value> answer(const QString &operation, const ValueList &arguments);

    /// Sets fields in the answer's record, or in each of its rows.
    void overrideFields(const QString &operation, const ValueRecord &fields);
    void removeField(const QString &operation, const QString &key);
    void answerWith(const QString &operation, const Value &answer);
    /// Changes are applied in the order given, after the operation has had its effect.
    void rewrite(const QString &operation, Rewrite rewrite);
    void restoreAnswers() { m_rewrites.clear(); }

    /// A call that fails is recorded but has no effect.
    void fail(const QString &operation, Failure failure = Failure::Fault);
    void delay(const QString &operation, std::chrono::milliseconds delay);
    void throttle(int bytesPerSecond) { m_bytesPerSecond = bytesPerSecond; }
    /// Drops all connections and refuses new ones.
    void refuse() { m_listener.shutDown(); }
    void heal();

    /// Oldest first.
    QList<Call> calls(const QString &operation = kAny) const;
    /// The paths of the documents that were asked for.
    const QStringList &documentRequests() const { return m_documentRequests; }
    void clearRequests();

signals:
    void called(const orvelin::devserver::Call &call);
    void documentRequested(const QString &path);

private:
    struct Document
    {
        QByteArray contentType;
        QByteArray body;
    };

    void serve(Connection &connection, const HttpRequest &request);
    void serveCall(Connection &connection, const QByteArray &body);
    void serveDocument(Connection &connection, const QString &path);
    void respond(Connection &connection, const QString &subject, QByteArray response);

    ServiceState &m_state;
    QHash<QString, Document> m_documents;
    std::vector<std::pair<QString, Rewrite>> m_rewrites;
    QHash<QString, Failure> m_failures;
    QHash<QString, std::chrono::milliseconds> m_delays;
    int m_bytesPerSecond = 0;
    QList<Call> m_calls;
    QStringList m_documentRequests;
    Listener m_listener;
};

} // namespace orvelin::devserver
