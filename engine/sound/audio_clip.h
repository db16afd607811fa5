#pragma once
// AudioClip: a sound by name (sounds/<name>.wav or .ogg in the asset folders). A missing one
// keeps its name, plays nothing and is logged once. A streamed clip (music) is read from its
// file as it plays instead of being held decoded; one plays at a time.

#include <memory>
#include <string>

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string name, int backendId, double lengthSeconds, bool streamed = false)
        : name_(std::move(name)),
          backendId_(backendId),
          length_(lengthSeconds),
          streamed_(streamed) {}

    const std::string& name() const { return name_; }
    bool Loaded() const { return backendId_ >= 0; }
    double LengthSeconds() const { return length_; }
    int BackendId() const { return backendId_; }
    bool Streamed() const { return streamed_; }

  private:
    std::string name_;
    int backendId_;
    double length_;
    bool streamed_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
