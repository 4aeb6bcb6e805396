#pragma once
#include <optional>

#include "assets/ModelKind.h"
#include "assets/ModelShape.h"
#include "assets/organic/SdfShape.h"

namespace gm {

// The smooth shape of one part of a model, in the part pivot's space (the
// joint it turns about at the origin). None: the part keeps its primitive.
// An empty shape: the part draws nothing (its look is painted on another).
std::optional<SdfShape> sculptPart(ModelKind kind, const ModelShape& shape, const ModelPart& part);

// The recipes by build; each returns none for parts it leaves to the plain forms.
std::optional<SdfShape> sculptFourLegged(ModelKind kind, const ModelShape& shape, const ModelPart& part);
std::optional<SdfShape> sculptGorilla(const ModelShape& shape, const ModelPart& part);
std::optional<SdfShape> sculptPerson(ModelKind kind, const ModelShape& shape, const ModelPart& part);
// The part's own primitive made smooth, where it was.
SdfShape plainForm(const ModelPart& part, Color color);

const ModelPart* findPart(const ModelShape& shape, const char* name);

}  // namespace gm
