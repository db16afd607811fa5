#pragma once
// The scene table: scene name -> authoring function. Filled explicitly by app/ code (no
// self-registering statics, which a linker drops from static libraries).

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

class SceneTable {
  public:
    // A second Add under the same name replaces the first.
    void Add(std::string name, SceneBuilder builder) {
        builders_[std::move(name)] = std::move(builder);
    }
    const SceneBuilder* Find(std::string_view name) const;
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, SceneBuilder, std::less<>> builders_;
};

}  // namespace engine
