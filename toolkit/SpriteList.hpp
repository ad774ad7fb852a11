#pragma once

#include <SFML/Graphics/Sprite.hpp>

/// One node of a SpriteList: the list's own copy of a sprite (the texture is shared).
struct SpriteNode
{
    sf::Sprite sprite;
    SpriteNode* next;
};

/// A bounded singly linked list that owns copies of sprites, appended at the
/// tail and freed only when the list is destroyed. The owner sets the fields
/// at creation; readers walk from `head` through `next` and may keep their
/// place in `cursor`, which the list itself never reads or changes.
class SpriteList
{
public:
    explicit SpriteList(int capacity);
    ~SpriteList();

    SpriteList(const SpriteList&) = delete;
    SpriteList& operator=(const SpriteList&) = delete;

    /// Appends a copy of `sprite`; false, with nothing allocated, when full: `count` at or above
    /// `capacity` (an owner may lower `capacity` below `count`).
    bool push(const sf::Sprite& sprite);

    SpriteNode* head;
    SpriteNode* cursor;
    SpriteNode* tail;
    int capacity;
    int count;
};
