#include "Collision.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Transform.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace
{
/// One alpha byte per texel of each texture tested so far, keyed by texture address.
/// A mask is built once and kept to process exit; it never looks at a texture again.
class AlphaMaskStore
{
public:
    AlphaMaskStore() = default;
    ~AlphaMaskStore();

    AlphaMaskStore(const AlphaMaskStore&) = delete;
    AlphaMaskStore& operator=(const AlphaMaskStore&) = delete;

    /// The mask stored under exactly this address, or null.
    const sf::Uint8* findMask(const sf::Texture* texture) const;

    /// Reads the alpha of `image` into a new mask sized like `texture`, replacing any older one.
    const sf::Uint8* buildMask(const sf::Texture& texture, const sf::Image& image);

    std::map<const sf::Texture*, std::unique_ptr<sf::Uint8[]>> masks;
};

AlphaMaskStore::~AlphaMaskStore()
{
    // Memory only: the textures behind the keys may already be gone.
    for (auto& entry : masks)
        entry.second.reset();
}

const sf::Uint8* AlphaMaskStore::findMask(const sf::Texture* texture) const
{
    const auto found = masks.find(texture);
    return found == masks.end() ? nullptr : found->second.get();
}

const sf::Uint8* AlphaMaskStore::buildMask(const sf::Texture& texture, const sf::Image& image)
{
    const sf::Vector2u size = texture.getSize();
    auto mask = std::make_unique<sf::Uint8[]>(std::size_t{size.x} * size.y);

    // The image is always the texture's own picture; the clamp only keeps a
    // mismatched one from being read past its end (the rest stays transparent).
    const unsigned int width = std::min(size.x, image.getSize().x);
    const unsigned int height = std::min(size.y, image.getSize().y);
    for (unsigned int y = 0; y < height; ++y)
        for (unsigned int x = 0; x < width; ++x)
            mask[x + std::size_t{y} * size.x] = image.getPixel(x, y).a;

    std::unique_ptr<sf::Uint8[]>& stored = masks[&texture];
    stored = std::move(mask);
    return stored.get();
}

AlphaMaskStore alphaMaskStore;

const sf::Uint8* maskOf(const sf::Texture& texture)
{
    if (const sf::Uint8* mask = alphaMaskStore.findMask(&texture))
        return mask;
    return alphaMaskStore.buildMask(texture, texture.copyToImage());
}

/// What the scan needs of one sprite, read once per call rather than once per pixel.
struct ScanSide
{
    ScanSide(const sf::Sprite& sprite, const sf::Texture& texture)
        : rect(sprite.getTextureRect())
        , width(static_cast<float>(rect.width))
        , height(static_cast<float>(rect.height))
        , textureSize(texture.getSize())
        , mask(maskOf(texture))
    {
        const float* matrix = sprite.getInverseTransform().getMatrix();
        std::copy(matrix, matrix + 16, inverse);
    }

    /// The window point in the sprite's local coordinates: the inverse transform's
    /// transformPoint, inlined on a copy of its matrix, as the scan's hottest step.
    sf::Vector2f toLocal(sf::Vector2f point) const
    {
        const float* m = inverse;
        return {m[0] * point.x + m[4] * point.y + m[12], m[1] * point.x + m[5] * point.y + m[13]};
    }

    /// Whether the local point lies strictly inside the sprite's texture rectangle.
    bool contains(sf::Vector2f local) const
    {
        return 0.f < local.x && local.x < width && 0.f < local.y && local.y < height;
    }

    /// Whether the texel under `local` exists in the texture and its alpha exceeds `alphaLimit`.
    bool solidAt(sf::Vector2f local, sf::Uint8 alphaLimit) const
    {
        // Unsigned, so a column or row left of or above the texture is outside too.
        const auto column = static_cast<unsigned int>(static_cast<int>(local.x) + rect.left);
        const auto row = static_cast<unsigned int>(static_cast<int>(local.y) + rect.top);
        return column < textureSize.x && row < textureSize.y
               && mask[column + std::size_t{row} * textureSize.x] > alphaLimit;
    }

    float inverse[16]; ///< column-major 4 x 4, as sf::Transform::getMatrix gives it
    sf::IntRect rect;
    float width;
    float height;
    sf::Vector2u textureSize;
    const sf::Uint8* mask;
};

/// A sprite's texture rectangle carried by its full transform.
struct OrientedBox
{
    explicit OrientedBox(const sf::Sprite& sprite)
    {
        const sf::Transform& transform = sprite.getTransform();
        const sf::IntRect rect = sprite.getTextureRect();
        const float width = static_cast<float>(rect.width);
        const float height = static_cast<float>(rect.height);
        corners[0] = transform.transformPoint(0.f, 0.f);
        corners[1] = transform.transformPoint(width, 0.f);
        corners[2] = transform.transformPoint(width, height);
        corners[3] = transform.transformPoint(0.f, height);
    }

    /// The smallest (x) and largest (y) projection of the corners onto `axis`.
    sf::Vector2f project(sf::Vector2f axis) const
    {
        float low = corners[0].x * axis.x + corners[0].y * axis.y;
        float high = low;
        for (int i = 1; i < 4; ++i)
        {
            const float value = corners[i].x * axis.x + corners[i].y * axis.y;
            low = std::min(low, value);
            high = std::max(high, value);
        }
        return {low, high};
    }

    sf::Vector2f corners[4];
};
} // namespace

namespace Collision
{
bool pixelsOverlap(const sf::Sprite& spriteA, const sf::Sprite& spriteB, sf::Uint8 alphaLimit)
{
    // Strict: bounds that share only an edge or a corner never reach the masks.
    const sf::FloatRect boundsB = spriteB.getGlobalBounds();
    const sf::FloatRect boundsA = spriteA.getGlobalBounds();
    sf::FloatRect overlap;
    if (!boundsB.intersects(boundsA, overlap))
        return false;

    const sf::Texture* textureA = spriteA.getTexture();
    const sf::Texture* textureB = spriteB.getTexture();
    if (!textureA || !textureB)
        return false;

    const ScanSide a(spriteA, *textureA);
    const ScanSide b(spriteB, *textureB);

    // Pixel corners, not centres; truncation toward zero starts a left edge at
    // -3.5 on column -3, whose corner is the first one inside.
    const float right = overlap.left + overlap.width;
    const float bottom = overlap.top + overlap.height;
    for (int x = static_cast<int>(overlap.left); static_cast<float>(x) < right; ++x)
    {
        for (int y = static_cast<int>(overlap.top); static_cast<float>(y) < bottom; ++y)
        {
            const sf::Vector2f pixel(static_cast<float>(x), static_cast<float>(y));
            const sf::Vector2f pointA = a.toLocal(pixel);
            if (!a.contains(pointA))
                continue;
            const sf::Vector2f pointB = b.toLocal(pixel);
            // B's mask is read only where A is solid.
            if (b.contains(pointB) && a.solidAt(pointA, alphaLimit) && b.solidAt(pointB, alphaLimit))
                return true;
        }
    }
    return false;
}

bool loadTextureWithMask(sf::Texture& texture, const std::string& path)
{
    sf::Image image;
    if (!image.loadFromFile(path))
        return false;
    if (!texture.loadFromImage(image))
        return false;
    alphaMaskStore.buildMask(texture, image);
    return true;
}

sf::Vector2f spriteCentre(const sf::Sprite& sprite)
{
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    return {bounds.left + bounds.width * 0.5f, bounds.top + bounds.height * 0.5f};
}

sf::Vector2f spriteSize(const sf::Sprite& sprite)
{
    const sf::IntRect rect = sprite.getTextureRect();
    const sf::Vector2f scale = sprite.getScale();
    return {static_cast<float>(rect.width) * scale.x, static_cast<float>(rect.height) * scale.y};
}

bool circlesOverlap(const sf::Sprite& spriteA, const sf::Sprite& spriteB)
{
    const sf::Vector2f sizeA = spriteSize(spriteA);
    const sf::Vector2f sizeB = spriteSize(spriteB);
    const float radiusA = (sizeA.x + sizeA.y) * 0.25f;
    const float radiusB = (sizeB.x + sizeB.y) * 0.25f;
    const sf::Vector2f distance = spriteCentre(spriteA) - spriteCentre(spriteB);
    const float reach = radiusA + radiusB;
    return reach * reach >= distance.x * distance.x + distance.y * distance.y;
}

bool boxesOverlap(const sf::Sprite& spriteA, const sf::Sprite& spriteB)
{
    const OrientedBox a(spriteA);
    const OrientedBox b(spriteB);
    // Each rectangle's two edge directions; touching boxes are not separated.
    const sf::Vector2f axes[4] = {a.corners[1] - a.corners[0], a.corners[1] - a.corners[2],
                                  b.corners[0] - b.corners[3], b.corners[0] - b.corners[1]};
    for (const sf::Vector2f& axis : axes)
    {
        const sf::Vector2f rangeA = a.project(axis);
        const sf::Vector2f rangeB = b.project(axis);
        if (rangeA.y < rangeB.x || rangeB.y < rangeA.x)
            return false;
    }
    return true;
}

std::size_t storedMaskCount()
{
    return alphaMaskStore.masks.size();
}
} // namespace Collision
