#include "PictureList.hpp"

#include "FigureArt.hpp"
#include "HouseArt.hpp"
#include "TitleArt.hpp"

#include "Layout.hpp"
#include "Numbering.hpp"

#include <stdexcept>

PictureList::PictureList()
{
    m_pictures.push_back({layout::character.path, FigureArt::characterSheet()});
    m_pictures.push_back({layout::balloons[0].path, FigureArt::balloonSheet(false)});
    m_pictures.push_back({layout::balloons[2].path, FigureArt::balloonSheet(true)});
    m_pictures.push_back({"src/Images/shadow.png", FigureArt::shadow()});
    m_pictures.push_back({layout::floor.path, HouseArt::floor()});
    m_pictures.push_back({layout::walls.path, HouseArt::walls()});
    m_pictures.push_back({layout::bookshelf.path, HouseArt::bookshelf()});
    m_pictures.push_back({layout::sofa.path, HouseArt::sofa()});
    m_pictures.push_back({layout::fountain.path, HouseArt::fountain()});
    m_pictures.push_back({layout::plant.path, HouseArt::plant()});
    m_pictures.push_back({layout::gnome.path, HouseArt::gnome()});
    m_pictures.push_back({layout::vase.path, HouseArt::vase()});
    m_pictures.push_back({layout::kitchen.path, HouseArt::kitchen()});
    m_pictures.push_back({layout::bed.path, HouseArt::bed()});
    m_pictures.push_back({layout::table.path, HouseArt::table()});
    m_pictures.push_back({layout::sink.path, HouseArt::sink()});
    m_pictures.push_back({layout::hose.path, HouseArt::hose()});
    m_pictures.push_back({layout::bathtub.path, HouseArt::bathtub()});
    m_pictures.push_back({layout::aquarium.path, HouseArt::aquarium()});
    m_pictures.push_back({layout::fridge.path, HouseArt::fridge()});
    for (int n = 1; n <= toolPictureCount; ++n)
        m_pictures.push_back({toolPicturePath(n), FigureArt::tool(n)});
    m_pictures.push_back({layout::titleEmblem.path, TitleArt::emblem()});
    m_pictures.push_back({layout::titleSplash.path, TitleArt::splash()});
    m_pictures.push_back({layout::titleMenu.path, TitleArt::menu()});
}

const Canvas& PictureList::find(const std::string& path) const
{
    for (const Picture& picture : m_pictures)
        if (picture.path == path)
            return picture.canvas;
    throw std::logic_error("no picture " + path);
}
