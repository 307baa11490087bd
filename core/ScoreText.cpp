/*
 * Walks up the parents at start, if asked to, and stops at the first marked one.
 */
#include "core/ScoreText.h"

namespace kb {

void ScoreText::OnStart() {
    if (LookForParent) SetMainParent();
}

void ScoreText::SetMainParent() {
    for (Ref<Object> above = object().Parent(); above && !mainParent; above = above->Parent()) {
        if (above->Has<ScoreTextMainParent>()) mainParent = above;
    }
}

}  // namespace kb
