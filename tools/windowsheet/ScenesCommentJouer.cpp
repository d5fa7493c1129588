// The how-to-play window: over a game under way, and over a table window as short as it gets,
// where it stands less than its design height of 600.
#include "Vitrine.h"

#include "windows/settings/FenetreCommentJouer.h"

std::vector<Scene> ScenesCommentJouer() {
    return {{"how-to-play.png",
             [](Vitrine& v) {
                 v.MiPartie(0);
                 v.Jouer(6);
                 return v.Montrer(CommentJouer());
             }},
            {"how-to-play-short.png", [](Vitrine& v) {
                 v.Panneau();
                 v.Redimensionner({800, 0});
                 return v.Montrer(CommentJouer());
             }}};
}
