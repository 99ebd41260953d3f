// The installation guide the game's installer opens: a plain page that
// leads to the sign-up form and says how TallyoSetup takes the account.
#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

using GuidePage = ServerTest;

TEST_F(GuidePage, TheInstallersGuideLeadsToTheSignUpFormAndTallyoSetup) {
  httplib::Client client("127.0.0.1", server_.port());
  auto res = client.Get("/teelineinstall/step1.html");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(res->body.find("href=\"/product/Flipwell/sign_up.asp\""), std::string::npos) << res->body;
  EXPECT_NE(res->body.find("TallyoSetup"), std::string::npos);
  EXPECT_NE(res->body.find("cradle"), std::string::npos);
  // The link leads to a working sign-up form.
  EXPECT_NE(Get("/product/Flipwell/sign_up.asp").find("id=\"create\""), std::string::npos);
}

}  // namespace
}  // namespace server_test
