// The how-to-play window.
#include "Vitrine.h"

#include "windows/settings/FenetreCommentJouer.h"

std::vector<Scene> ScenesCommentJouer() {
    return {{"how-to-play.png", [](Vitrine& v) {
                 v.Panneau();
                 return v.Montrer(CommentJouer());
             }}};
}
