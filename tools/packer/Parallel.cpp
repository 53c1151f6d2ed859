/*
 * Queues one task for each index, waits for them all and joins their error messages into one
 * exception.
 */
#include "Parallel.h"

#include <QStringList>
#include <QThreadPool>

#include <stdexcept>
#include <vector>

namespace packer {

void inParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::vector<QString> faults(count);
    QThreadPool pool;
    for (std::size_t index = 0; index < count; ++index) {
        // The index is copied because the loop moves on; each task writes only its own slot, so no
        // lock is needed.
        pool.start([&, index] {
            try {
                job(index);
            } catch (const std::exception& error) {
                faults[index] = error.what();
            }
        });
    }
    pool.waitForDone();

    std::erase(faults, QString());
    if (!faults.empty())
        throw std::runtime_error(QStringList(faults.begin(), faults.end()).join('\n').toStdString());
}

} // namespace packer
