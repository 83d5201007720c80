#pragma once

// The route table of the whole program: each screen area adds its entries; a location with no
// entry shows the router's unknown-location page.

namespace trainer {

struct ScreenContext;

// Makes the context's router the application's router (AppRouter) and adds every area's routes
// to it; fails when the application's router is already set up. The context must outlive them.
void initializeAppRoutes(ScreenContext& context);

}  // namespace trainer
