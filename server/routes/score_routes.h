// Every route of the score server, in the order they are tried.
#pragma once

#include "server/http/router.h"
#include "server/routes/route_context.h"

namespace server {

// `context` must outlive the router.
void AddScoreRoutes(RouteContext* context, Router* router);

}  // namespace server
