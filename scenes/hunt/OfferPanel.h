#pragma once

namespace gm {
class Transform;
}
namespace Kelvo {
class WatchVideoAdHandler;
}

// The rewarded-video offer panel ("WatchVideoAdPanel"), hidden until an offer opens.
Kelvo::WatchVideoAdHandler& buildOfferPanel(gm::Transform& canvas);
