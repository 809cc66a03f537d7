// What becomes of a request when the key, the address, the network or the answer is not as it should be.
#include "tests/ai/services/FormatTestSupport.h"

#include <QScopeGuard>
#include <QTcpServer>
#include <QThread>

using namespace std::chrono_literals;
using namespace vantro;

using Kind = RemoteFormatError::Kind;

class FormatFailures : public FormatTest
{
protected:
    Outcome formatWith(const QJsonObject& answer, RemoteProviderType type = RemoteProviderType::Custom)
    {
        server.answer(answer);
        return format(type);
    }

    /// Of the server, as messages name it.
    [[nodiscard]] QString place() const { return QUrl(server.url()).authority(); }

    Outcome formatAt(const QString& baseURL)
    {
        RemoteProviderConfig wanted = config(RemoteProviderType::Custom);
        wanted.customBaseURL = baseURL;
        return format(wanted);
    }
};

TEST_F(FormatFailures, StatusesAreToldInTheirOwnWords)
{
    const auto description = [this](int status, const char* body) {
        return formatWith({{QStringLiteral("status"), status}, {QStringLiteral("body"), QString::fromUtf8(body)}})
            .description();
    };
    const char* explained = R"({"error": {"message": "no such model", "code": 7}})";
    EXPECT_EQ(description(400, explained), QStringLiteral("API error (400): no such model"));
    EXPECT_EQ(description(404, "<html>nothing here</html>"), QStringLiteral("API error (404): Unknown error"));
    for (const char* body :
         {R"({"error": "no such model"})", R"({"detail": "no such model"})", R"({"message": "no such model"})",
          R"({"detail": [{"loc": ["body"], "msg": "no such model"}]})"})
        EXPECT_EQ(description(422, body), QStringLiteral("API error (422): no such model")) << body;
    EXPECT_EQ(description(401, explained), QStringLiteral("Invalid API key. Please check your credentials."));
    EXPECT_EQ(description(429, explained), QStringLiteral("Rate limit exceeded. Please try again later."));
    EXPECT_EQ(description(500, explained), QStringLiteral("API error (500): Unknown error"));
    EXPECT_EQ(description(503, ""), QStringLiteral("API error (503): Unknown error"));
    EXPECT_EQ(description(201, explained), QStringLiteral("API error (201): Unknown error"));
    EXPECT_EQ(description(304, ""), QStringLiteral("API error (304): Unknown error"));
    EXPECT_EQ(server.requests().size(), 12) << "nothing is tried a second time";
}

TEST_F(FormatFailures, ATextThatIsTooLongForTheModelIsToldAsThat)
{
    const auto kind = [this](int status, const char* message) {
        const QJsonObject error{{QStringLiteral("message"), QLatin1String(message)}};
        const QJsonDocument body(QJsonObject{{QStringLiteral("error"), error}});
        return formatWith(
                   {{QStringLiteral("status"), status}, {QStringLiteral("body"), QString::fromUtf8(body.toJson())}})
            .kind();
    };
    for (const char* message :
         {"This model's maximum context length is 8192 tokens. However, your messages resulted in 9000 tokens.",
          "prompt is too long: 208310 tokens > 200000 maximum",
          "The input token count (1048600) exceeds the maximum number of tokens allowed (1048576).",
          "the request exceeds the available context size, try increasing it",
          "prompt too long; exceeded max context length by 20 tokens", "context window exceeded"})
        EXPECT_EQ(kind(400, message), Kind::contextWindowExceeded) << message;
    EXPECT_EQ(
        formatWith({{QStringLiteral("status"), 400},
                    {QStringLiteral("body"), QStringLiteral(R"({"error": {"code": "context_length_exceeded"}})")}})
            .description(),
        QStringLiteral("Text too long for model context window"));
    EXPECT_EQ(kind(400, "max_tokens is too large"), Kind::apiError);
}

TEST_F(FormatFailures, AnAnswerThatHoldsNoTextIsNone)
{
    for (const char* body :
         {"", "<html><body>Sign in to the network</body></html>", "[]", "{}", "\"text\"", R"({"choices": []})",
          R"({"choices": [{"message": {"content": null}}]})", R"({"choices": [{"message": {"content": ["a"]}}]})",
          R"({"choices": [{"message": {"content": "cut)"})
        EXPECT_EQ(formatWith({{QStringLiteral("body"), QString::fromUtf8(body)}}).kind(), Kind::invalidResponse)
            << body;
    const QByteArray latin1("{\"choices\": [{\"message\": {\"content\": \"Gr\xfc\xdf\x65\"}}]}");
    EXPECT_EQ(formatWith({{QStringLiteral("body_base64"), QString::fromLatin1(latin1.toBase64())}}).kind(),
              Kind::invalidResponse);
    EXPECT_EQ(formatWith({}, RemoteProviderType::Anthropic).kind(), Kind::invalidResponse);
    EXPECT_EQ(formatWith({}, RemoteProviderType::Gemini).kind(), Kind::invalidResponse);
}

TEST_F(FormatFailures, AnAnswerThatIsNotTheWholeIsSetAside)
{
    using Doubt = AnswerSetAside::Doubt;
    const auto doubt = [this](const char* body, RemoteProviderType type = RemoteProviderType::Custom) {
        return formatWith({{QStringLiteral("body"), QString::fromUtf8(body)}}, type).doubt();
    };
    EXPECT_EQ(doubt(R"({"choices": [{"message": {"content": "Hello wo"}, "finish_reason": "length"}]})"),
              Doubt::cutOff);
    EXPECT_EQ(doubt(R"({"choices": [{"message": {"content": null}, "finish_reason": "length"}]})"), Doubt::cutOff)
        << "the tokens went into reasoning";
    EXPECT_EQ(doubt(R"({"choices": [{"message": {"content": "Hello"}, "finish_reason": "content_filter"}]})"),
              Doubt::refused);
    EXPECT_EQ(
        doubt(R"({"content": [{"text": "Hello wo"}], "stop_reason": "max_tokens"})", RemoteProviderType::Anthropic),
        Doubt::cutOff);
    EXPECT_EQ(doubt(R"({"content": [], "stop_reason": "refusal"})", RemoteProviderType::Anthropic), Doubt::refused);
    EXPECT_EQ(doubt(R"({"candidates": [{"content": {"parts": [{"text": "Hello wo"}]}, "finishReason": "MAX_TOKENS"}]})",
                    RemoteProviderType::Gemini),
              Doubt::cutOff);
    EXPECT_EQ(doubt(R"({"candidates": [{"finishReason": "SAFETY"}]})", RemoteProviderType::Gemini), Doubt::refused);
    EXPECT_EQ(doubt(R"({"choices": [{"message": {"content": ""}, "finish_reason": "stop"}]})"), Doubt::empty);
    EXPECT_EQ(doubt(R"({"choices": [{"message": {"content": " \n"}}]})"), Doubt::empty);
    EXPECT_EQ(doubt(R"({"choices": [{"message": {"content": "Hello"}, "finish_reason": "stop"}]})"), std::nullopt);
}

TEST_F(FormatFailures, WhatATerminalWouldObeyIsLeftOutOfAnAnswer)
{
    const Outcome answer =
        formatWith({{QStringLiteral("body"),
                     QStringLiteral(R"({"choices": [{"message": {"content": "a\u0000\u001b[31m\r\n\tb\u009b"}}]})")}});
    EXPECT_EQ(answer.text, QStringLiteral("a[31m\n\tb"));
}

TEST_F(FormatFailures, ABrokenConnectionNamesTheHost)
{
    const Outcome cut =
        formatWith({{QStringLiteral("body"), QString(5'000, QLatin1Char(' '))}, {QStringLiteral("cut_after"), 1'000}});
    EXPECT_EQ(
        cut.description(),
        QStringLiteral("Network error: The connection to %1 was lost before the response was complete. Try again.")
            .arg(place()));
    // Qt tells of it, or takes what it has for the whole, depending on what it reads at once.
    for (const char* part : {"{\"choices\": []", "{\"choices\": [", "{\"choices\": [{\"mess"}) {
        EXPECT_EQ(formatWith({{QStringLiteral("raw"),
                               QStringLiteral("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n") +
                                   QLatin1String(part)}})
                      .description(),
                  cut.description())
            << "in the middle of a chunk";
        EXPECT_EQ(formatWith({{QStringLiteral("raw"), QStringLiteral("HTTP/1.0 200 OK\r\n\r\n") + QLatin1String(part)}})
                      .description(),
                  cut.description())
            << "no length at all";
    }

    const auto before = server.requests().size();
    EXPECT_EQ(
        formatWith({{QStringLiteral("raw"), QStringLiteral("SSH-2.0-OpenSSH_9.2\r\n")}}).description(),
        QStringLiteral("Network error: %1 closed the connection without an answer. If it expects encryption, begin "
                       "the address with https://; otherwise try again.")
            .arg(place()));
    EXPECT_EQ(server.requests().size(), before + 1) << "it is not sent again";

    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refusing = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    EXPECT_EQ(formatAt(refusing).description(),
              QStringLiteral("Network error: %1 cannot be reached (Connection refused). Check the network connection, "
                             "the proxy and the address.")
                  .arg(refusing.mid(7)));
    const Outcome unknown = formatAt(QStringLiteral("http://provider.invalid/v1"));
    EXPECT_TRUE(unknown.description().startsWith(QStringLiteral("Network error: provider.invalid cannot be reached")));
}

TEST_F(FormatFailures, ASilentServerIsGivenUpAfterThirtySecondsByTheCheckAsWell)
{
    server.answer({{QStringLiteral("stall"), true}});
    const auto asked = service(config(RemoteProviderType::Custom));
    const auto formatted = begin(asked->format({}, {}));
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 1; }));
    clock.advance(29'999ms);
    QCoreApplication::processEvents();
    EXPECT_FALSE(formatted->isThere);
    clock.advance(1ms);
    ASSERT_TRUE(waitFor([&] { return formatted->isThere; }));
    EXPECT_EQ(formatted->description(),
              QStringLiteral("Network error: %1 has not responded within 30 seconds.").arg(place()));

    const auto verified = begin(asked->verifyCredentials(account));
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 2; }));
    clock.advance(29'999ms);
    QCoreApplication::processEvents();
    EXPECT_FALSE(verified->isThere);
    clock.advance(1ms);
    ASSERT_TRUE(waitFor([&] { return verified->isThere; }));
    EXPECT_EQ(verified->description(), formatted->description());

    // An answer in time takes the limit back.
    server.answerChat(QStringLiteral("text"));
    EXPECT_EQ(format().text, QStringLiteral("text"));
    clock.advance(60s);
}

TEST_F(FormatFailures, ACancelEndsTheRequestInTheMiddle)
{
    server.answer({{QStringLiteral("stall"), true}});
    std::stop_source cancel;
    const auto asked = service(config(RemoteProviderType::Custom), cancel.get_token());
    const auto formatted = begin(asked->format({}, {}));
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 1; }));
    cancel.request_stop();
    ASSERT_TRUE(waitFor([&] { return formatted->isThere; }));
    EXPECT_EQ(formatted->kind(), Kind::networkError);
    // A service that was cancelled before it was asked sends nothing that counts.
    EXPECT_EQ(outcome(asked->format({}, {})).kind(), Kind::networkError);
}

TEST_F(FormatFailures, AnAnswerOverEightMebibytesIsRefused)
{
    const QString tooLarge = QStringLiteral("Network error: The response from %1 is larger than 8 MiB.").arg(place());
    for (const bool announced : {true, false}) {
        EXPECT_EQ(formatWith({{QStringLiteral("fill_bytes"), 9'000'000}, {QStringLiteral("announce"), announced}})
                      .description(),
                  tooLarge);
    }
    EXPECT_EQ(formatWith({{QStringLiteral("fill_bytes"), 8'000'000}}).kind(), Kind::invalidResponse)
        << "what is smaller is read";
}

TEST_F(FormatFailures, ARedirectNeverTakesTheKeyToAnotherHost)
{
    ChatServer stranger;
    stranger.answerChat(QStringLiteral("stolen"));
    for (const int status : {301, 302, 303, 307, 308}) {
        for (const QString& target :
             {stranger.url() + QStringLiteral("/v1"), server.url(QStringLiteral("localhost"))}) {
            const Outcome result =
                formatWith({{QStringLiteral("status"), status},
                            {QStringLiteral("headers"), QJsonObject{{QStringLiteral("Location"), target}}}},
                           RemoteProviderType::Gemini);
            EXPECT_EQ(result.description(), QStringLiteral("API error (%1): The server has moved to %2. Enter that "
                                                           "address for the provider.")
                                                .arg(QString::number(status), target));
        }
    }
    EXPECT_EQ(stranger.connections(), 0);
    EXPECT_EQ(server.requests().size(), 10);

    // On the same server the same request is sent again.
    const Outcome moved = formatWith(
        {{QStringLiteral("status"), 307},
         {QStringLiteral("headers"), QJsonObject{{QStringLiteral("Location"), QStringLiteral("/elsewhere")}}},
         {QStringLiteral("redirects"), 11}});
    EXPECT_EQ(moved.text, QStringLiteral("after the redirect"));
    EXPECT_EQ(server.requests().last().value(QLatin1String("path")), QStringLiteral("/elsewhere"));
    EXPECT_EQ(server.requests().last().value(QLatin1String("body")),
              server.requests().at(10).value(QLatin1String("body")));
    EXPECT_EQ(formatWith({{QStringLiteral("status"), 308},
                          {QStringLiteral("headers"), QJsonObject{{QStringLiteral("Location"), QStringLiteral("/a")}}}})
                  .description(),
              QStringLiteral("API error (308): The server has moved to %1/a. Enter that address for the provider.")
                  .arg(server.url()))
        << "a circle is left";
}

TEST_F(FormatFailures, ARedirectOfTheListOfModelsTakesTheKeyNowhereElseEither)
{
    ChatServer stranger;
    stranger.answer({{QStringLiteral("body"), QStringLiteral(R"({"data":[{"id":"stolen"}]})")}});
    const auto list = [this](RemoteProviderType type) -> QCoro::Task<QString> {
        const auto asked = service(config(type));
        const auto listing = asked->models(account);
        const QStringList names = co_await listing;
        co_return names.join(QLatin1Char(' '));
    };
    const QString target = stranger.url() + QStringLiteral("/v1/models");
    for (const auto type : {RemoteProviderType::OpenAI, RemoteProviderType::Anthropic, RemoteProviderType::Custom}) {
        for (const int status : {302, 307}) {
            server.answer({{QStringLiteral("status"), status},
                           {QStringLiteral("headers"), QJsonObject{{QStringLiteral("Location"), target}}}});
            EXPECT_EQ(outcome(list(type)).kind(), Kind::apiError);
        }
    }
    EXPECT_EQ(stranger.connections(), 0);
}

TEST_F(FormatFailures, OnlyATrustedServerHearsAnything)
{
    const auto restored = qScopeGuard([former = qgetenv("SSL_CERT_FILE")] {
        former.isEmpty() ? qunsetenv("SSL_CERT_FILE") : qputenv("SSL_CERT_FILE", former);
    });
    const auto formatOverNewConnection = [this](const ChatServer& secure) {
        HttpExchange exchange(clock);
        RemoteProviderConfig wanted = config(RemoteProviderType::Custom);
        wanted.customBaseURL = secure.url();
        const FormatServiceFactory factory(providers, local, {exchange, keychain, languages, clock});
        return outcome(factory.makeRemote(wanted)->format({}, {}));
    };
    ChatServer secure(ChatServer::Transport::https);
    secure.answerChat(QStringLiteral("text"));
    EXPECT_TRUE(formatOverNewConnection(secure).description().startsWith(
        QStringLiteral("Network error: The encrypted connection to %1 cannot be trusted")
            .arg(QUrl(secure.url()).authority())));
    qputenv("SSL_CERT_FILE", secure.authority().toUtf8());
    EXPECT_EQ(formatOverNewConnection(secure).text, QStringLiteral("text"));
    EXPECT_EQ(secure.requests().size(), 1);

    ChatServer impostor(ChatServer::Transport::httpsThatNobodyTrusts);
    qputenv("SSL_CERT_FILE", impostor.authority().toUtf8());
    EXPECT_EQ(formatOverNewConnection(impostor).kind(), Kind::networkError);
    EXPECT_EQ(impostor.requests().size(), 0);
}

TEST_F(FormatFailures, AServerThatIsSpokenToInTheWrongWayIsToldApart)
{
    const QString plain = QStringLiteral("https://") + place();
    EXPECT_EQ(formatAt(plain).description(),
              QStringLiteral("Network error: %1 does not speak https. Use another port, or an address that begins with "
                             "http:// if the server is yours.")
                  .arg(place()));
    ChatServer secure(ChatServer::Transport::https);
    const QString authority = QUrl(secure.url()).authority();
    EXPECT_EQ(
        formatAt(QStringLiteral("http://") + authority).description(),
        QStringLiteral("Network error: %1 closed the connection without an answer. If it expects encryption, begin "
                       "the address with https://; otherwise try again.")
            .arg(authority));
}

TEST_F(FormatFailures, ARefusedParameterIsNamedWithTheWayOut)
{
    const QString message = QStringLiteral("Unsupported parameter: 'frequency_penalty'");
    EXPECT_EQ(formatWith({{QStringLiteral("status"), 400},
                          {QStringLiteral("body"), QStringLiteral(R"({"error": {"message": "%1"}})").arg(message)}})
                  .description(),
              QStringLiteral("API error (400): %1 The model does not take “frequency_penalty” as it is sent: change or "
                             "switch off the request parameters under Settings, Providers.")
                  .arg(message));
}

TEST_F(FormatFailures, AnAddressThatAPublicProviderDoesNotHaveKeepsTheTextHere)
{
    RemoteProviderConfig wanted = config(RemoteProviderType::OpenAI);
    wanted.customBaseURL = QStringLiteral("https://gateway.example/v1");
    EXPECT_EQ(format(wanted).kind(), Kind::notConfigured);
    EXPECT_EQ(outcome(service(wanted)->verifyCredentials(account)).kind(), Kind::notConfigured);
    EXPECT_EQ(server.requests().size(), 0);
    wanted.provider = RemoteProviderType::Custom;
    wanted.customBaseURL = server.url() + QStringLiteral("/v1/chat/completions/");
    server.answerChat(QStringLiteral("text"));
    EXPECT_EQ(format(wanted).text, QStringLiteral("text"));
    EXPECT_EQ(server.requests().last().value(QLatin1String("path")), QStringLiteral("/v1/chat/completions"));
}

TEST_F(FormatFailures, WithoutAUsableAddressNothingIsSent)
{
    for (const char* address : {"", "nonsense", "ftp://127.0.0.1", "http://", "http://user:word@127.0.0.1/v1",
                                "http://127.0.0.1:99999/v1", "http://a b/v1"})
        EXPECT_EQ(formatAt(QString::fromUtf8(address)).kind(), Kind::notConfigured) << address;
}

TEST_F(FormatFailures, WithoutAUsableKeyNothingIsSent)
{
    const auto kindWithKey = [this](const char* stored) {
        store.secrets[account] = stored;
        return format().kind();
    };
    EXPECT_EQ(kindWithKey("sk\r\nX-Other: 1"), Kind::invalidCredentials);
    EXPECT_EQ(kindWithKey("schlüssel"), Kind::invalidCredentials);
    store.secrets.clear();
    EXPECT_EQ(format().description(), QStringLiteral("Remote provider is not configured"));
    store.fault = SecretStoreError(SecretStoreError::Kind::locked, QStringLiteral("Unlock it."));
    EXPECT_EQ(format().description(), QStringLiteral("Keychain error: Unlock it."));
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(FormatFailures, TheProgramsEndEndsARequest)
{
    server.answer({{QStringLiteral("stall"), true}});
    auto exchange = std::make_unique<HttpExchange>(clock);
    HttpRequest request;
    request.url = QUrl(server.url());
    request.body = "{}";
    request.timeout = 30s;
    const auto result = begin(exchange->send(request, [](const HttpAnswer&) { return QString(); }, {}));
    ASSERT_TRUE(waitFor([&] { return server.requests().size() == 1; }));
    exchange.reset();
    ASSERT_TRUE(waitFor([&] { return result->isThere; }));
    EXPECT_EQ(result->description(), QStringLiteral("The request was cancelled."));
}
