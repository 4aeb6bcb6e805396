#pragma once

namespace gm {
class Scene;
}

// A small scene that shows the runtime at work: a spinning object and a ticking task.
void buildDemoScene(gm::Scene& scene);
