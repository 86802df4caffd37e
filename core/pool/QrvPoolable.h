#pragma once

#include "platform/value/Params.h"

namespace qv {

class ObjectPoolBase;

// An object an ObjectPool can reuse. The pool calls, in this order: setObjectPool once after
// construction, createPoolObject when first handed out, setupPoolObject on every reuse,
// freePoolObject when given back, and destroy when the pool is destroyed.
class QrvPoolable {
 public:
  virtual ~QrvPoolable() = default;
  virtual void setObjectPool(ObjectPoolBase* pool) { pool_ = pool; }
  ObjectPoolBase* objectPool() const { return pool_; }
  virtual void createPoolObject(const Params& config) = 0;
  virtual void setupPoolObject(const Params& config) = 0;
  virtual void freePoolObject() = 0;
  virtual void destroy() = 0;

 private:
  ObjectPoolBase* pool_ = nullptr;
};

// The type-independent face of a pool, as seen by its objects.
class ObjectPoolBase {
 public:
  virtual ~ObjectPoolBase() = default;
};

}  // namespace qv
