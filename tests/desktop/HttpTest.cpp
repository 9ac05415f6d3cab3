/*
 * Runs the curl transport against real servers on the loopback address, one speaking plain HTTP
 * and others HTTPS with certificates made on the spot. The servers listen on their own threads,
 * while a request is finished on the test's thread, which has to drive the transport through
 * AwaitNewRequests or Poll. The last test needs no network and checks which addresses the link
 * opener accepts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <future>
#include <thread>

#include "desktop/CurlTransport.h"
#include "desktop/DesktopLinkOpener.h"
#include "drive/TempFolder.h"
#include "support/Process.h"

namespace {

using namespace std::chrono_literals;

class HttpTest : public testing::Test {
protected:
    using Request = httplib::Request;
    using Response = httplib::Response;

    HttpTest() {
        // Writing to a socket that the other side has closed raises SIGPIPE, which would end the
        // whole test process.
        std::signal(SIGPIPE, SIG_IGN);
        server_.Post("/echo", [](const Request& in, Response& out) { out.body = in.get_param_value("d&="); });
        server_.Post("/broken", [](const Request&, Response& out) { out.status = 500, out.body = "trace"; });
        server_.Post("/gateway", [](const Request&, Response& out) { out.status = 504; });
        // One byte over the limit, the smallest reply that has to be refused.
        server_.Post("/huge",
                     [](const Request&, Response& out) { out.body.resize(CurlTransport::kMaxReplyBytes + 1); });
        // Blocks until the test sets go_on_. A promise hands out its future only once, so a test
        // can ask for this path once, and it has to set go_on_ before it ends or the server cannot
        // finish.
        server_.Post("/slow", [this](const Request&, Response& out) { go_on_.get_future().wait(), out.body = "late"; });
        // The system picks a free port. Binding happens here rather than on the thread, so that
        // the port is known before anything connects.
        base_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        listener_ = std::jthread([this] { server_.listen_after_bind(); });
        if (!Eventually([this] { return server_.is_running(); }))
            throw std::runtime_error("the test server did not start");
    }
    // Stopping makes listen_after_bind return. The listener is then joined as a member, before
    // server_, which is declared ahead of it, goes away.
    ~HttpTest() override { server_.stop(); }

    // Posts a request and drives the transport until it is done. The request must still be open
    // when Post returns, as callers may not count on an answer inside the call.
    HttpRequest Finished(const std::string& url, const HttpForm& form = {}) {
        const HttpRequest request = HttpRequest::Post(url, form);
        EXPECT_FALSE(request.IsDone()) << "answered inside the call";
        transport_.AwaitNewRequests(30s);
        EXPECT_TRUE(request.IsDone());
        return request;
    }

    httplib::Server server_;
    std::promise<void> go_on_;
    std::string base_;
    std::jthread listener_;
    Installed<CurlTransport> transport_;
};

TEST_F(HttpTest, PostsAnyBytesAsAForm) {
    // Both the value and the name "d&=" hold characters that separate or escape form fields. Were
    // the name sent unescaped, the server would find no such field and echo nothing.
    const std::string value = "a+b/c= &%20\n권투";
    const HttpRequest request = Finished(base_ + "/echo", {{"first", "1"}, {"d&=", value}});
    EXPECT_EQ(request.Error(), "");
    EXPECT_EQ(request.Body(), value);
}

TEST_F(HttpTest, WordsItsErrorsAsTheGameExpects) {
    // Covers HTTP statuses, the transport's own size limit, a refused connection and a scheme that
    // it does not speak. The body stays empty in each case, even for /broken, whose server sends
    // one.
    const std::pair<std::string, const char*> kErrors[] = {
        {base_ + "/absent", "404 Not Found"},           {base_ + "/broken", "500 Internal Server Error"},
        {base_ + "/huge", "The reply is too large"},    {"http://127.0.0.1:1/", "couldn't connect to host"},
        {"file:///etc/passwd", "Unsupported protocol"}, {base_ + "/gateway", "504 Gateway Time-out"},
    };
    for (const auto& [url, error] : kErrors) {
        const HttpRequest request = Finished(url);
        EXPECT_EQ(request.Error(), error);
        EXPECT_EQ(request.Body(), "");
    }
}

TEST_F(HttpTest, ASlowReplyHoldsUpNeitherFramesNorOtherRequests) {
    const HttpRequest slow = HttpRequest::Post(base_ + "/slow");
    // Gives the slow request time to reach the server, where it then hangs while the second
    // request is posted and answered.
    transport_.AwaitNewRequests(50ms);
    EXPECT_EQ(Finished(base_ + "/echo", {{"d&=", "quick"}}).Body(), "quick");
    EXPECT_FALSE(slow.IsDone());
    go_on_.set_value();
    while (!slow.IsDone()) transport_.Poll();
    EXPECT_EQ(slow.Body(), "late");
}

// An HTTPS server on the loopback address whose certificate is made out to `name` and signed by itself.
class TlsServer {
public:
    // The certificate is also written to a file, so that a test can name it as the transport's
    // trusted authority. The key and certificate may be freed when the constructor ends, since
    // OpenSSL counts references and the server keeps its own.
    explicit TlsServer(const char* name) {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
        SelfSign(certificate.get(), key.get(), name);
        const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(CertificateFile().c_str(), "w"), BIO_free);
        PEM_write_bio_X509(file.get(), certificate.get());

        server_.emplace(certificate.get(), key.get());
        server_->Post("/", [](const httplib::Request& in, httplib::Response& out) { out.body = in.body; });
        url_ = "https://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1")) + "/";
        listener_ = std::jthread([this] { server_->listen_after_bind(); });
        if (!Eventually([this] { return server_->is_running(); }))
            throw std::runtime_error("the test server did not start");
    }
    ~TlsServer() { server_->stop(); }

    const std::string& url() const { return url_; }
    std::string CertificateFile() const { return folder_.Path() / "certificate.pem"; }

private:
    static void SelfSign(X509* certificate, EVP_PKEY* key, const char* name) {
        constexpr long kHour = 3600;
        // This points into the certificate itself, so adding an entry changes the certificate
        // without setting the subject again.
        X509_NAME* subject = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>(name), -1, -1, 0);
        X509_set_issuer_name(certificate, subject);
        // Valid from an hour ago to an hour ahead, so that a certificate made this moment is not
        // refused as not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -kHour);
        X509_gmtime_adj(X509_getm_notAfter(certificate), kHour);
        X509_set_pubkey(certificate, key);
        // The signature covers the fields set above, so signing has to come last.
        X509_sign(certificate, key, EVP_sha256());
    }

    TempFolder folder_;
    // Optional because the server can only be made once the key and certificate exist.
    std::optional<httplib::SSLServer> server_;
    std::string url_;
    std::jthread listener_;
};

TEST_F(HttpTest, SpeaksHttpsOnlyToATrustedServerOfTheRightName) {
    const TlsServer genuine("127.0.0.1"), impostor("brakko.example");
    const HttpForm form{{"d", "secret"}};
    EXPECT_THAT(Finished(genuine.url(), form).Error(), testing::HasSubstr("certificate")) << "unknown authority";

    // The same server now passes, so its unknown authority was all that stood in the way before.
    transport_.trusted_certificates = genuine.CertificateFile();
    EXPECT_EQ(Finished(genuine.url(), form).Body(), "d=secret");

    transport_.trusted_certificates = impostor.CertificateFile();
    EXPECT_THAT(Finished(impostor.url(), form).Error(), testing::HasSubstr("certificate")) << "another's name";
}

TEST(Links, OnlyWebAndMailAddressesAreOpened) {
    // Shell characters such as $(c) in a query do not disqualify an address.
    for (const char* address : {"https://brakko.example/a?b=$(c)", "mailto:a@brakko.example?subject=x"}) {
        EXPECT_TRUE(DesktopLinkOpener::Accepts(address)) << address;
    }
    for (const char* address : {"", "--help", "/etc/passwd", "file:///etc/passwd", "ssh://host"}) {
        EXPECT_FALSE(DesktopLinkOpener::Accepts(address)) << address;
    }
}

}  // namespace
