#pragma once

#include "engine/scene/SceneObject.h"

class ScrollViewBase;

// One row of a ScrollViewBase, on the root of the row's template. The same row shows one record after another.
// Fields: moveLimitMark (optional; its distance from the row's origin is how far the spread effect shifts the row).
class ScrollViewItemBase : public Engine::Component {
public:
    // The base of a list's records.
    struct DataBase {
        explicit DataBase(int dataID) : dataID(dataID) {}
        virtual ~DataBase() = default;

        int dataID;
    };
    using Record = std::shared_ptr<const DataBase>;

    // Each time the row leaves the pool.
    void Init(int wrapIndex, ScrollViewBase& list);
    int WrapIndex() const { return wrapIndex; }

    // An override calls this first, then redraws the whole row: what the previous record showed is still there.
    virtual void SetData(Record record) { SetBaseData(std::move(record)); }
    // Takes the record without drawing it.
    void SetBaseData(Record record) { data = std::move(record); }
    const Record& GetData() const { return data; }
    // -1 before the first record.
    int GetDataID() const { return data ? data->dataID : -1; }

    virtual void SetScale(float factor) { GetScaleTarget().SetLocalScale(Engine::Vec3(factor)); }
    virtual Engine::SceneObject& GetScaleTarget() { return Object(); }

    // Shifts what the row shows sideways from its resting place; the row itself stays in its slot.
    virtual void MoveVisual(float moveX);
    void MoveVisualToLeft(float rate) { MoveVisual(-moveLimit * rate); }
    void MoveVisualToRight(float rate) { MoveVisual(moveLimit * rate); }

    void DeclareFields(Engine::Fields& fields) override;

protected:
    // The record as the type that the row's list fills in.
    template <class Data>
    const Data& RealData() const {
        const auto* real = dynamic_cast<const Data*>(data.get());
        if (!real)
            ThrowWrongRecord(Engine::TypeName<Data>());
        return *real;
    }

    Engine::Handle<ScrollViewBase> scrollView;

private:
    struct RestingChild {
        Engine::Handle<Engine::SceneObject> object;
        Engine::Vec3 localPos;
    };

    [[noreturn]] void ThrowWrongRecord(std::string_view typeName) const;

    Engine::Handle<Engine::SceneObject> moveLimitMark;

    int wrapIndex = 0;
    Record data;
    std::vector<RestingChild> children;
    float moveLimit = 0;
    float curMoveX = 0;
};
