/*
 * Enters the classes of the core layer into the registry, two of them without a package and the
 * rest under a package name. The package is plain text that nothing ties to the place of the
 * header, so the two can differ, and moving a header does not change the name a class is
 * registered under.
 */
#include "core/CoreClasses.h"

#include "core/codec/FileDecoderFactory.h"
#include "core/external/io/FileLoader.h"
#include "core/external/io/StreamOperator.h"
#include "core/fileSystem/LocalFileSystem.h"
#include "core/fileSystem/ResourceManager.h"
#include "core/fileSystem/VirtualDirectoryScaner.h"
#include "core/ioc/ClassRegistry.h"
#include "core/net/ConnectionManager.h"
#include "core/net/DataReader.h"
#include "core/net/PingSender.h"
#include "core/net/SocketDataEventRouter.h"
#include "core/services/FileLoadingService.h"
#include "core/utils/WorldTimeController.h"

namespace zoltary {

void addCoreClasses(ClassRegistry& registry) {
    registry.add<ResourceManager, WorldTimeController>();
    registry.addPackage<FileDecoderFactory>("core.codec");
    registry.addPackage<StreamOperator, IntOperator, DoubleOperator, PointOperator, Vector3DOperator,
                        UTFStringOperator, ArrayOperator, FileLoader>("core.external.io");
    registry.addPackage<Directory>("core.fileSystem");
    // The headers of both lie directly in core/fileSystem, yet the package has a further
    // ".external".
    registry.addPackage<VirtualDirectoryScaner, LocalFileSystem>("core.fileSystem.external");
    registry.addPackage<ConnectionManager, DataReader>("core.net");
    registry.addPackage<SocketDataEventRouter>("core.net.events");
    registry.addPackage<BytePacket>("core.net.packets");
    registry.addPackage<FileLoadingService>("core.services");
    // The header is in core/net, but the package is just "net".
    registry.addPackage<PingSender>("net");
}

} // namespace zoltary
