// What the request handlers share: the service, the news folder, the
// sign-up limit, and the answer types they set.
#pragma once

#include <string>
#include <vector>

#include "server/accounts/signup_limit.h"
#include "server/rankings/names.h"
#include "server/service/score_service.h"

namespace server {

inline constexpr const char* kText = "text/plain; charset=iso-8859-1";
inline constexpr const char* kHtml = "text/html; charset=utf-8";

struct RouteContext {
  ScoreService* service = nullptr;
  std::string news_dir;
  SignUpLimit signups;
  std::vector<CourseNaming> courses;  // the names the pages give the courses
};

}  // namespace server
