#pragma once
// What keeps the decoded pixels of images for a backend (textures, when windowed; nothing
// headless). The image library tells it when an image is no longer used.

namespace engine {

class Image;

class TextureStore {
  public:
    virtual ~TextureStore() = default;
    // Frees whatever was made for the image; it is about to go.
    virtual void Release(const Image& image) = 0;
};

}  // namespace engine
