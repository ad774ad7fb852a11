#pragma once

#include "Canvas.hpp"

#include <string>
#include <vector>

/// Every picture of the asset tree, drawn once, each with the file it is written to.
class PictureList
{
public:
    struct Picture
    {
        std::string path; ///< Below the root, such as "src/Images/shadow.png".
        Canvas canvas;
    };

    /// Draws every picture: the same texels on every run.
    PictureList();

    const std::vector<Picture>& all() const { return m_pictures; }

    /// The picture written to `path`; throws std::logic_error when there is none.
    const Canvas& find(const std::string& path) const;

private:
    std::vector<Picture> m_pictures;
};
