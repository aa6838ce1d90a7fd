/*
 * Runs small HTTP servers on loopback for tests. Each server lives on its own thread.
 * TFixtureServer makes the listener through the overridable CreateServer and reads each connection
 * up to the blank line that ends the request head. It parses that head with ParseRequestHead and
 * passes it to Answer. THttpFixture replies from a route table and records each request under a
 * mutex for the test thread, while TProxyFixture checks Basic proxy credentials before relaying a
 * GET. Derived constructors call Start once their members are set and their destructors call Stop,
 * so the server thread never sees a half-built or destroyed object.
 */
#include "FixtureServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QHostAddress>
#include <QMutexLocker>
#include <QProcess>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <memory>

namespace orbelune::test {

namespace {

// Bounds each wait of the proxy, both for connecting upstream and for the whole upstream read.
constexpr int ReadTimeoutMs = 5000;

// Codes not listed get the generic phrase, so 418 gives "HTTP/1.1 418 Status".
QByteArray ReasonOf(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 407:
            return "Proxy Authentication Required";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        default:
            return "Status";
    }
}

// For example, 404 gives "HTTP/1.1 404 Not Found\r\n".
QByteArray StatusLine(int status) {
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonOf(status) + "\r\n";
}

}  // namespace

TFixtureServer::TFixtureServer() = default;

TFixtureServer::~TFixtureServer() = default;

// port_ is written on the server thread, hence the atomic load; it reads 0 before Start.
QString TFixtureServer::HostAndPort() const {
    return QStringLiteral("127.0.0.1:%1").arg(port_.load());
}

// The lambda runs on the new thread because its context object lives there, so the server and its
// sockets belong to that thread's event loop. The blocking connection means port_ is already set
// when Start returns.
void TFixtureServer::Start() {
    thread_ = std::make_unique<QThread>();
    thread_->start();
    QObject context;
    context.moveToThread(thread_.get());
    QMetaObject::invokeMethod(
        &context,
        [this] {
            server_ = CreateServer();
            // Port 0 lets the system pick a free port.
            server_->listen(QHostAddress::LocalHost, 0);
            port_ = server_->serverPort();
            // Emitted once a connection is ready: for TLS, after the handshake.
            QObject::connect(server_, &QTcpServer::pendingConnectionAvailable, server_, [this] {
                while (QTcpSocket* socket = server_->nextPendingConnection()) {
                    // Shared so the copy of readHead stored in the connection and the direct call
                    // below add to the same bytes.
                    auto buffer = std::make_shared<QByteArray>();
                    const auto readHead = [this, socket, buffer] {
                        *buffer += socket->readAll();
                        const qsizetype end = buffer->indexOf("\r\n\r\n");
                        if (end < 0) return;
                        // Stops further bytes, such as a request body, from parsing and answering
                        // the same socket twice.
                        socket->disconnect(socket, &QIODevice::readyRead, nullptr, nullptr);
                        // Only the head is parsed; anything after the blank line is ignored.
                        const TRequestHead head = ParseRequestHead(buffer->left(end));
                        if (head.Valid)
                            Answer(socket, head);
                        else
                            socket->close();
                    };
                    QObject::connect(socket, &QIODevice::readyRead, socket, readHead);
                    // Bytes may already be waiting before the connection was made, and they would
                    // raise no new readyRead.
                    if (socket->bytesAvailable() > 0) readHead();
                }
            });
        },
        Qt::BlockingQueuedConnection);
}

// Does nothing before Start or after an earlier Stop, because thread_ is reset. The server is
// deleted on its own thread before that thread stops.
void TFixtureServer::Stop() {
    if (!thread_) return;
    QObject context;
    context.moveToThread(thread_.get());
    QMetaObject::invokeMethod(
        &context, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    thread_->quit();
    thread_->wait();
    thread_.reset();
}

// Plain TCP by default; THttpFixture swaps in TLS.
QTcpServer* TFixtureServer::CreateServer() {
    return new QTcpServer;
}

// Splits on '\n' and trims, so "\r\n" endings work. "GET /a HTTP/1.1\r\nHost: x" gives Method GET,
// Target /a and header "host" = "x". A request line with fewer than two words leaves Valid false,
// and header lines with no colon, or a colon first, are skipped.
TRequestHead ParseRequestHead(const QByteArray& data) {
    TRequestHead head;
    const QList<QByteArray> lines = data.split('\n');
    const QList<QByteArray> request = lines.first().trimmed().split(' ');
    if (request.size() < 2) return head;
    head.Method = request[0];
    head.Target = request[1];
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            head.Headers.insert(lines[i].left(colon).trimmed().toLower(),
                                lines[i].mid(colon + 1).trimmed());
    }
    head.Valid = true;
    return head;
}

THttpFixture::THttpFixture(QHash<QString, TRoute> Routes) : routes_(std::move(Routes)) {
    Start();
}

THttpFixture::THttpFixture(QHash<QString, TRoute> Routes, const QSslConfiguration& Tls)
    : routes_(std::move(Routes)), tls_(Tls), useTls_(true) {
    Start();
}

THttpFixture::~THttpFixture() {
    Stop();
}

// useTls_ is set only by the constructor that takes a TLS configuration.
QTcpServer* THttpFixture::CreateServer() {
    if (!useTls_) return TFixtureServer::CreateServer();
    auto* server = new QSslServer;
    server->setSslConfiguration(tls_);
    return server;
}

// Returns a copy taken under the mutex, since Answer appends on the server thread.
QStringList THttpFixture::RequestedPaths() const {
    QMutexLocker lock(&mutex_);
    return requested_;
}

QList<TRequestHead> THttpFixture::RequestedHeads() const {
    QMutexLocker lock(&mutex_);
    return heads_;
}

void THttpFixture::Answer(QTcpSocket* socket, const TRequestHead& head) {
    const QString path = QString::fromLatin1(head.Target);
    {
        QMutexLocker lock(&mutex_);
        requested_ << path;
        heads_ << head;
    }
    // Matches the exact target, including any query, then the "*" route, and otherwise answers
    // 404.
    auto found = routes_.constFind(path);
    if (found == routes_.constEnd()) found = routes_.constFind(QStringLiteral("*"));
    const TRoute route =
        found != routes_.constEnd() ? *found : TRoute{404, "no such file", {}, TMode::Normal};

    QByteArray reply = StatusLine(route.Status);
    // text/plain is added only when the route sets no Content-Type of its own, compared without
    // case.
    bool typed = false;
    for (const auto& [name, value] : route.Headers) {
        reply += name + ": " + value + "\r\n";
        typed = typed || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (!typed) reply += "Content-Type: text/plain\r\n";
    // Each connection carries exactly one request and reply.
    reply += "Connection: close\r\n";
    switch (route.Mode) {
        case TMode::Normal:
            reply += "Content-Length: " + QByteArray::number(route.Body.size()) + "\r\n\r\n" +
                     route.Body;
            break;
        // Promises 1000 bytes but sends at most 16, leaving the client waiting for the rest.
        case TMode::Stall:
            reply += "Content-Length: 1000\r\n\r\n" + route.Body.left(16);
            socket->write(reply);
            socket->flush();
            return;  // the connection stays open and silent
        // With no length given, the client can find the end of the body only when the connection
        // closes.
        case TMode::NoLength:
            reply += "\r\n" + route.Body;
            break;
    }
    socket->write(reply);
    socket->disconnectFromHost();
}

// For user "u" and password "p", the expected header value is "Basic dTpw".
TAuthenticatingProxy::TAuthenticatingProxy(const QString& UserName, const QString& Password)
    : expected_("Basic " + (UserName + QLatin1Char(':') + Password).toUtf8().toBase64()) {}

int TAuthenticatingProxy::Authorised() const {
    QMutexLocker lock(&mutex_);
    return authorised_;
}

int TAuthenticatingProxy::Refused() const {
    QMutexLocker lock(&mutex_);
    return refused_;
}

// Counts every request as authorised or refused. On refusal it answers 407 and closes the
// connection, and returning false tells Answer to stop.
bool TAuthenticatingProxy::Admit(QTcpSocket* socket, const TRequestHead& head) {
    const bool admitted = head.Headers.value("proxy-authorization") == expected_;
    {
        QMutexLocker lock(&mutex_);
        ++(admitted ? authorised_ : refused_);
    }
    if (!admitted) {
        socket->write(StatusLine(407) +
                      "Proxy-Authenticate: Basic realm=\"fixture\"\r\n"
                      "Content-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    }
    return admitted;
}

TProxyFixture::TProxyFixture(const QString& UserName, const QString& Password)
    : TAuthenticatingProxy(UserName, Password) {
    Start();
}

TProxyFixture::~TProxyFixture() {
    Stop();
}

// The request target is the absolute URL a proxy client sends, and its port defaults to 80. The
// relay runs synchronously on the server thread, so other connections wait meanwhile.
void TProxyFixture::Answer(QTcpSocket* socket, const TRequestHead& head) {
    if (!Admit(socket, head)) return;
    const QUrl target(QString::fromLatin1(head.Target));
    QTcpSocket upstream;
    upstream.connectToHost(target.host(), static_cast<quint16>(target.port(80)));
    // Methods other than GET, or an upstream that cannot be reached, get 502.
    if (head.Method != "GET" || !upstream.waitForConnected(ReadTimeoutMs)) {
        socket->write(StatusLine(502) + "Content-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    upstream.write("GET " + target.path(QUrl::FullyEncoded).toLatin1() + " HTTP/1.1\r\nHost: " +
                   target.authority().toLatin1() + "\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    const QDeadlineTimer deadline(ReadTimeoutMs);
    // Reads until the upstream closes or the deadline passes; the readAll after the loop picks up
    // bytes left at close.
    while (upstream.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired())
        if (upstream.waitForReadyRead(int(deadline.remainingTime()))) reply += upstream.readAll();
    reply += upstream.readAll();
    socket->write(reply);
    socket->disconnectFromHost();
}

TTestCertificate MakeTestCertificate(const QString& Folder) {
    const QString key = Folder + QStringLiteral("/key.pem");
    const QString cert = Folder + QStringLiteral("/cert.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                   "-nodes", "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1",
                   "-addext", "subjectAltName=IP:127.0.0.1"});
    TTestCertificate made;
    if (!openssl.waitForFinished(20000) || openssl.exitCode() != 0) return made;
    QFile keyFile(key);
    QFile certFile(cert);
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly)) return made;
    made.Certificate = QSslCertificate(certFile.readAll(), QSsl::Pem);
    made.Key = QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem);
    return made;
}

// Made once per process; the temporary folder goes when the lambda ends, after the key and
// certificate have been read into memory.
const TTestCertificate& SharedTestCertificate() {
    static const TTestCertificate Made = [] {
        const QTemporaryDir folder;
        return folder.isValid() ? MakeTestCertificate(folder.path()) : TTestCertificate();
    }();
    return Made;
}

namespace {

// VerifyNone: the server asks clients for no certificate.
QSslConfiguration ServingWith(const TTestCertificate& Certificate) {
    QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
    serving.setLocalCertificate(Certificate.Certificate);
    serving.setPrivateKey(Certificate.Key);
    serving.setPeerVerifyMode(QSslSocket::VerifyNone);
    return serving;
}

}  // namespace

// Clients built while this object lives trust the test certificate by default. The destructor
// restores the configuration saved here, so these objects must be destroyed in reverse order of
// creation.
TTrustedCertificate::TTrustedCertificate(const TTestCertificate& Certificate)
    : ServerTls(ServingWith(Certificate)), saved_(QSslConfiguration::defaultConfiguration()) {
    QSslConfiguration trusting = saved_;
    trusting.addCaCertificate(Certificate.Certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
}

TTrustedCertificate::~TTrustedCertificate() {
    QSslConfiguration::setDefaultConfiguration(saved_);
}

// Nothing listens on the returned port once probe is gone, so connecting should be refused, unless
// another process takes that port in the meantime.
quint16 ClosedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();  // closed again when probe goes
}

}  // namespace orbelune::test
