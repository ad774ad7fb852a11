/*
 * Builds every picture once, eagerly, and pairs each with the path it is saved to, with most paths
 * coming from Layout. Tool pictures are numbered from 1 to toolPictureCount, and their paths come
 * from toolPicturePath. Writers and previews then read the list through all() or look single
 * pictures up by path.
 */
#include "PictureList.hpp"

#include "FigureArt.hpp"
#include "HouseArt.hpp"
#include "TitleArt.hpp"

#include "Layout.hpp"
#include "Numbering.hpp"

#include <stdexcept>

PictureList::PictureList()
{
    m_pictures.push_back({Layout::character.path, FigureArt::characterSheet()});
    // The entries for balloons[0] and balloons[2] are the two balloon sheets, drawn with false and
    // true.
    m_pictures.push_back({Layout::balloons[0].path, FigureArt::balloonSheet(false)});
    m_pictures.push_back({Layout::balloons[2].path, FigureArt::balloonSheet(true)});
    m_pictures.push_back({Layout::shadowPath, FigureArt::shadow()});
    m_pictures.push_back({Layout::floor.path, HouseArt::floor()});
    m_pictures.push_back({Layout::walls.path, HouseArt::walls()});
    m_pictures.push_back({Layout::bookshelf.path, HouseArt::bookshelf()});
    m_pictures.push_back({Layout::sofa.path, HouseArt::sofa()});
    m_pictures.push_back({Layout::fountain.path, HouseArt::fountain()});
    m_pictures.push_back({Layout::plant.path, HouseArt::plant()});
    m_pictures.push_back({Layout::gnome.path, HouseArt::gnome()});
    m_pictures.push_back({Layout::vase.path, HouseArt::vase()});
    m_pictures.push_back({Layout::kitchen.path, HouseArt::kitchen()});
    m_pictures.push_back({Layout::bed.path, HouseArt::bed()});
    m_pictures.push_back({Layout::table.path, HouseArt::table()});
    m_pictures.push_back({Layout::sink.path, HouseArt::sink()});
    m_pictures.push_back({Layout::hose.path, HouseArt::hose()});
    m_pictures.push_back({Layout::bathtub.path, HouseArt::bathtub()});
    m_pictures.push_back({Layout::aquarium.path, HouseArt::aquarium()});
    m_pictures.push_back({Layout::fridge.path, HouseArt::fridge()});
    for (int n = 1; n <= toolPictureCount; ++n)
        m_pictures.push_back({toolPicturePath(n), FigureArt::tool(n)});
    m_pictures.push_back({Layout::titleEmblem.path, TitleArt::emblem()});
    m_pictures.push_back({Layout::titleSplash.path, TitleArt::splash()});
    m_pictures.push_back({Layout::titleMenu.path, TitleArt::menu()});
}

const Canvas& PictureList::find(const std::string& path) const
{
    // A linear search that returns the first picture whose path matches. An unknown path throws
    // std::logic_error, so a mistyped path in a preview fails loudly.
    for (const Picture& picture : m_pictures)
        if (picture.path == path)
            return picture.canvas;
    throw std::logic_error("no picture " + path);
}
