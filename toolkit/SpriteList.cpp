#include "SpriteList.hpp"

SpriteList::SpriteList(int capacity_)
    : head(nullptr)
    , cursor(nullptr)
    , tail(nullptr)
    , capacity(capacity_)
    , count(0)
{
}

SpriteList::~SpriteList()
{
    SpriteNode* node = head;
    while (node != nullptr)
    {
        SpriteNode* following = node->next;
        delete node;
        node = following;
    }
}

bool SpriteList::push(const sf::Sprite& sprite)
{
    // The full test comes first, so a refused push allocates nothing; at or above,
    // so a list whose capacity was lowered below its count grows no further.
    if (count >= capacity)
        return false;

    SpriteNode* node = new SpriteNode{sprite, nullptr};
    if (head == nullptr)
        head = node;
    else
        tail->next = node;
    tail = node;
    ++count;
    return true;
}
