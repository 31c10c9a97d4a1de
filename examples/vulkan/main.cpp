// Compiles the embedded compute shader to SPIR-V with glslang, runs it with
// Vulkan on the first device that can compute, and checks every value it
// wrote. Exits with 77 when there is no Vulkan device, 1 on any failure.

#include <glslang/Public/ResourceLimits.h>
#include <glslang/Public/ShaderLang.h>
#include <glslang/SPIRV/GlslangToSpv.h>
#include <vulkan/vulkan.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shader_texts.h"

namespace {

// Turns one embedded GLSL text into a checked compute run. The main function fetches the text with
// its length and generation, compile() makes SPIR-V words of it, and run() uploads 0, 1, 2 and so
// on, dispatches the shader over them in place and compares the results with expected(). The
// generation travels with the text so that print_messages() can map error lines for the text that
// was compiled. Each failing step returns early and leaves the cleanup to Run's destructor. The
// name below is both the key for the shader_texts calls and the source name that glslang puts in
// its messages.
const char* const shader_name = "scale.comp";

constexpr int no_device = 77;
constexpr uint32_t value_count = 1000;  // not a multiple of the group size
// The dispatch count is derived from this, so it has to change together with the shader. If the
// shader's groups shrank to 32, the 16 groups dispatched would reach only 512 values, and value
// 512 would be reported as still 512 instead of 1537.
constexpr uint32_t group_size = 64;     // local_size_x in shaders/scale.comp

// The host's copy of the shader's formula: 0 gives 1 and 999 gives 2998. An edit of the arithmetic
// in the shader needs the same edit here, or the check in run() fails.
uint32_t expected(uint32_t value) { return value * 3U + 1U; }

// glslang's messages, each place (ERROR: NAME:LINE:) moved to the shader
// file's line: glslang numbers the lines of the text, in which each
// continuation has joined two lines of the file.
void print_messages(const std::string& messages, unsigned long generation) {
  const char* file = shader_texts_file(shader_name);
  // The colon and space in front keep the end of a longer name from matching. For "ERROR:
  // scale.comp:12: text" the match is at 5, the number read is 12 and rest points at ": text", so
  // the severity and the message survive around the new place.
  const std::string place = std::string(": ") + shader_name + ":";
  size_t start = 0;
  while (start < messages.size()) {
    size_t end = messages.find('\n', start);
    if (end == std::string::npos) end = messages.size();
    const std::string line = messages.substr(start, end - start);
    const size_t at = line.find(place);
    char* rest = nullptr;
    // Stays 0 when the line names no place or no digits follow it. The test below checks it first,
    // so rest, which is still null when nothing matched, is not read then.
    const unsigned long text_line =
        at == std::string::npos ? 0 : std::strtoul(line.c_str() + at + place.size(), &rest, 10);
    if (text_line != 0 && *rest == ':') {
      // rest points into line and starts with its own colon, which is why the format has none
      // after the line number.
      std::fprintf(stderr, "%s: %s:%lu%s\n", line.substr(0, at).c_str(), file,
                   shader_texts_file_line(shader_name, generation, text_line), rest);
    } else {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
    // Steps over the line feed. For a last line without one, end is the size of the messages, so
    // start passes it and the loop ends.
    start = end + 1;
  }
}

// GLSL to SPIR-V for Vulkan 1.0, or an empty vector after printing why.
std::vector<uint32_t> compile(const char* source, int length, unsigned long generation) {
  glslang::TShader shader(EShLangCompute);
  // glslang keeps these pointers rather than copying the text, so source, length and the name must
  // stay alive until parse() has read them.
  shader.setStringsWithLengthsAndNames(&source, &length, &shader_name, 1);
  shader.setEnvInput(glslang::EShSourceGlsl, EShLangCompute, glslang::EShClientVulkan, 100);
  // The client and target versions match the Vulkan 1.0 that run() asks for when it creates the
  // instance; raise them together.
  shader.setEnvClient(glslang::EShClientVulkan, glslang::EShTargetVulkan_1_0);
  shader.setEnvTarget(glslang::EShTargetSpv, glslang::EShTargetSpv_1_0);
  const auto messages = static_cast<EShMessages>(EShMsgSpvRules | EShMsgVulkanRules);
  // Declared after the shader so that it is destroyed first: glslang wants a linked program gone
  // before the shaders linked into it.
  glslang::TProgram program;
  // 450 is the GLSL version assumed for a text that has no #version line.
  bool compiled = shader.parse(GetDefaultResources(), 450, false, messages);
  if (compiled) {
    program.addShader(&shader);
    compiled = program.link(messages);
  }
  if (!compiled) {
    std::fprintf(stderr, "glslang could not compile %s:\n", shader_texts_file(shader_name));
    // Both logs are joined because either step may have failed; after a failed parse, link() was
    // not called and the shader's log holds the reason.
    print_messages(std::string(shader.getInfoLog()) + program.getInfoLog(), generation);
    return {};
  }
  std::vector<uint32_t> spirv;
  // Reached only after a successful link, so the program has an intermediate form for the compute
  // stage to translate.
  glslang::GlslangToSpv(*program.getIntermediate(EShLangCompute), spirv);
  return spirv;
}

bool succeeded(VkResult result, const char* call) {
  // Anything but VK_SUCCESS counts as failure, including the positive status codes. Returning the
  // verdict lets callers chain calls with ||, where the first failure skips the rest.
  if (result != VK_SUCCESS) {
    std::fprintf(stderr, "%s failed: VkResult %d\n", call, static_cast<int>(result));
  }
  return result == VK_SUCCESS;
}

// Everything one run creates, destroyed in any case.
struct Run {
  // Null marks what has not been created yet, so the destructor can clean up after a return from
  // any step of run().
  VkInstance instance = VK_NULL_HANDLE;
  VkDevice device = VK_NULL_HANDLE;
  VkBuffer buffer = VK_NULL_HANDLE;
  VkDeviceMemory memory = VK_NULL_HANDLE;
  VkShaderModule module = VK_NULL_HANDLE;
  VkDescriptorSetLayout set_layout = VK_NULL_HANDLE;
  VkPipelineLayout pipeline_layout = VK_NULL_HANDLE;
  VkPipeline pipeline = VK_NULL_HANDLE;
  VkDescriptorPool pool = VK_NULL_HANDLE;
  VkCommandPool command_pool = VK_NULL_HANDLE;
  Run() = default;
  // A copy would hold the same handles and destroy them a second time.
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() {
    // Without a device none of its children exist. With one, some handles may still be null, which
    // the vkDestroy calls and vkFreeMemory accept and ignore.
    if (device != VK_NULL_HANDLE) {
      // Objects must not be destroyed while submitted work uses them, which could still be so if
      // run() returned because a wait failed.
      vkDeviceWaitIdle(device);
      // Destroying the pools also frees the command buffer and the descriptor set allocated from
      // them, so Run does not hold those.
      vkDestroyCommandPool(device, command_pool, nullptr);
      vkDestroyDescriptorPool(device, pool, nullptr);
      vkDestroyPipeline(device, pipeline, nullptr);
      vkDestroyPipelineLayout(device, pipeline_layout, nullptr);
      vkDestroyDescriptorSetLayout(device, set_layout, nullptr);
      vkDestroyShaderModule(device, module, nullptr);
      vkDestroyBuffer(device, buffer, nullptr);
      vkFreeMemory(device, memory, nullptr);
      vkDestroyDevice(device, nullptr);
    }
    if (instance != VK_NULL_HANDLE) vkDestroyInstance(instance, nullptr);
  }
};

// The first device with a compute queue, and that queue's family.
bool pick_device(VkInstance instance, VkPhysicalDevice& chosen, uint32_t& family) {
  uint32_t count = 0;
  // Asks for the count only; the second call fills the vector. A result other than VK_SUCCESS,
  // VK_INCOMPLETE included, ends the search.
  if (vkEnumeratePhysicalDevices(instance, &count, nullptr) != VK_SUCCESS) return false;
  std::vector<VkPhysicalDevice> devices(count);
  if (vkEnumeratePhysicalDevices(instance, &count, devices.data()) != VK_SUCCESS) return false;
  for (VkPhysicalDevice device : devices) {
    uint32_t families = 0;
    vkGetPhysicalDeviceQueueFamilyProperties(device, &families, nullptr);
    std::vector<VkQueueFamilyProperties> properties(families);
    vkGetPhysicalDeviceQueueFamilyProperties(device, &families, properties.data());
    for (uint32_t i = 0; i < families; ++i) {
      // The first match wins, in the order the driver lists devices, with no preference for a
      // discrete GPU. Both outputs stay untouched if nothing matches.
      if ((properties[i].queueFlags & VK_QUEUE_COMPUTE_BIT) != 0) {
        chosen = device;
        family = i;
        return true;
      }
    }
  }
  return false;
}

// A memory type the host can map and sees writes in without flushing.
bool host_memory_type(VkPhysicalDevice device, uint32_t allowed, uint32_t& type) {
  VkPhysicalDeviceMemoryProperties properties;
  vkGetPhysicalDeviceMemoryProperties(device, &properties);
  const VkMemoryPropertyFlags wanted =
      VK_MEMORY_PROPERTY_HOST_VISIBLE_BIT | VK_MEMORY_PROPERTY_HOST_COHERENT_BIT;
  for (uint32_t i = 0; i < properties.memoryTypeCount; ++i) {
    // Bit i of allowed stands for memory type i: with allowed 10 (binary 1010) only types 1 and 3
    // are considered. The comparison with wanted requires both properties, not just one of them.
    if ((allowed & (1U << i)) != 0 &&
        (properties.memoryTypes[i].propertyFlags & wanted) == wanted) {
      type = i;
      return true;
    }
  }
  return false;
}

int run(const std::vector<uint32_t>& spirv) {
  Run r;
  VkApplicationInfo application{};
  application.sType = VK_STRUCTURE_TYPE_APPLICATION_INFO;
  application.pApplicationName = "vulkan_scale";
  application.apiVersion = VK_API_VERSION_1_0;
  VkInstanceCreateInfo instance_info{};
  instance_info.sType = VK_STRUCTURE_TYPE_INSTANCE_CREATE_INFO;
  instance_info.pApplicationInfo = &application;
  VkPhysicalDevice physical = VK_NULL_HANDLE;
  uint32_t family = 0;
  // A failed instance counts as having no device, so a machine without a Vulkan driver gives 77
  // and not 1. From here on a failure returns 1.
  if (vkCreateInstance(&instance_info, nullptr, &r.instance) != VK_SUCCESS ||
      !pick_device(r.instance, physical, family)) {
    std::fputs("vulkan_scale: no Vulkan device that computes here (Debian: mesa-vulkan-drivers)\n",
               stderr);
    return no_device;
  }
  VkPhysicalDeviceProperties device_properties;
  vkGetPhysicalDeviceProperties(physical, &device_properties);

  const float priority = 1.0F;
  VkDeviceQueueCreateInfo queue_info{};
  queue_info.sType = VK_STRUCTURE_TYPE_DEVICE_QUEUE_CREATE_INFO;
  queue_info.queueFamilyIndex = family;
  queue_info.queueCount = 1;
  queue_info.pQueuePriorities = &priority;
  VkDeviceCreateInfo device_info{};
  device_info.sType = VK_STRUCTURE_TYPE_DEVICE_CREATE_INFO;
  device_info.queueCreateInfoCount = 1;
  device_info.pQueueCreateInfos = &queue_info;
  if (!succeeded(vkCreateDevice(physical, &device_info, nullptr, &r.device), "vkCreateDevice")) {
    return 1;
  }
  VkQueue queue = VK_NULL_HANDLE;
  vkGetDeviceQueue(r.device, family, 0, &queue);

  const VkDeviceSize bytes = value_count * sizeof(uint32_t);
  VkBufferCreateInfo buffer_info{};
  buffer_info.sType = VK_STRUCTURE_TYPE_BUFFER_CREATE_INFO;
  buffer_info.size = bytes;
  buffer_info.usage = VK_BUFFER_USAGE_STORAGE_BUFFER_BIT;
  buffer_info.sharingMode = VK_SHARING_MODE_EXCLUSIVE;
  if (!succeeded(vkCreateBuffer(r.device, &buffer_info, nullptr, &r.buffer), "vkCreateBuffer")) {
    return 1;
  }
  VkMemoryRequirements requirements;
  vkGetBufferMemoryRequirements(r.device, r.buffer, &requirements);
  VkMemoryAllocateInfo allocate_info{};
  allocate_info.sType = VK_STRUCTURE_TYPE_MEMORY_ALLOCATE_INFO;
  // The driver may need more than the buffer's 4000 bytes, so its own figure is used and not the
  // size asked for.
  allocate_info.allocationSize = requirements.size;
  if (!host_memory_type(physical, requirements.memoryTypeBits, allocate_info.memoryTypeIndex)) {
    std::fputs("vulkan_scale: the device has no host-visible, coherent memory\n", stderr);
    return 1;
  }
  if (!succeeded(vkAllocateMemory(r.device, &allocate_info, nullptr, &r.memory),
                 "vkAllocateMemory") ||
      !succeeded(vkBindBufferMemory(r.device, r.buffer, r.memory, 0), "vkBindBufferMemory")) {
    return 1;
  }
  void* mapped = nullptr;
  if (!succeeded(vkMapMemory(r.device, r.memory, 0, bytes, 0, &mapped), "vkMapMemory")) return 1;
  auto* values = static_cast<uint32_t*>(mapped);
  // The memory stays mapped until Run frees it, and the same pointer reads the results later.
  // Being coherent, it needs no flush, and the later queue submit makes these writes visible to
  // the device.
  for (uint32_t i = 0; i < value_count; ++i) values[i] = i;

  VkShaderModuleCreateInfo module_info{};
  module_info.sType = VK_STRUCTURE_TYPE_SHADER_MODULE_CREATE_INFO;
  // Counted in bytes, although pCode points to 32-bit words.
  module_info.codeSize = spirv.size() * sizeof(uint32_t);
  module_info.pCode = spirv.data();
  VkDescriptorSetLayoutBinding binding{};
  // Binding number and descriptor type have to agree with the shader's buffer declaration, and
  // with the descriptor write further down.
  binding.binding = 0;
  binding.descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
  binding.descriptorCount = 1;
  binding.stageFlags = VK_SHADER_STAGE_COMPUTE_BIT;
  VkDescriptorSetLayoutCreateInfo set_layout_info{};
  set_layout_info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_LAYOUT_CREATE_INFO;
  set_layout_info.bindingCount = 1;
  set_layout_info.pBindings = &binding;
  if (!succeeded(vkCreateShaderModule(r.device, &module_info, nullptr, &r.module),
                 "vkCreateShaderModule") ||
      !succeeded(vkCreateDescriptorSetLayout(r.device, &set_layout_info, nullptr, &r.set_layout),
                 "vkCreateDescriptorSetLayout")) {
    return 1;
  }
  VkPipelineLayoutCreateInfo pipeline_layout_info{};
  pipeline_layout_info.sType = VK_STRUCTURE_TYPE_PIPELINE_LAYOUT_CREATE_INFO;
  pipeline_layout_info.setLayoutCount = 1;
  pipeline_layout_info.pSetLayouts = &r.set_layout;
  if (!succeeded(
          vkCreatePipelineLayout(r.device, &pipeline_layout_info, nullptr, &r.pipeline_layout),
          "vkCreatePipelineLayout")) {
    return 1;
  }
  VkComputePipelineCreateInfo pipeline_info{};
  pipeline_info.sType = VK_STRUCTURE_TYPE_COMPUTE_PIPELINE_CREATE_INFO;
  pipeline_info.stage.sType = VK_STRUCTURE_TYPE_PIPELINE_SHADER_STAGE_CREATE_INFO;
  pipeline_info.stage.stage = VK_SHADER_STAGE_COMPUTE_BIT;
  pipeline_info.stage.module = r.module;
  pipeline_info.stage.pName = "main";
  pipeline_info.layout = r.pipeline_layout;
  if (!succeeded(vkCreateComputePipelines(r.device, VK_NULL_HANDLE, 1, &pipeline_info, nullptr,
                                          &r.pipeline),
                 "vkCreateComputePipelines")) {
    return 1;
  }

  VkDescriptorPoolSize pool_size{VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 1};
  VkDescriptorPoolCreateInfo pool_info{};
  pool_info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
  // One set with one storage buffer is all that is allocated; a second buffer in the shader would
  // need a larger pool size as well as another binding.
  pool_info.maxSets = 1;
  pool_info.poolSizeCount = 1;
  pool_info.pPoolSizes = &pool_size;
  if (!succeeded(vkCreateDescriptorPool(r.device, &pool_info, nullptr, &r.pool),
                 "vkCreateDescriptorPool")) {
    return 1;
  }
  VkDescriptorSetAllocateInfo set_info{};
  set_info.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_SET_ALLOCATE_INFO;
  set_info.descriptorPool = r.pool;
  set_info.descriptorSetCount = 1;
  set_info.pSetLayouts = &r.set_layout;
  VkDescriptorSet set = VK_NULL_HANDLE;
  if (!succeeded(vkAllocateDescriptorSets(r.device, &set_info, &set), "vkAllocateDescriptorSets")) {
    return 1;
  }
  VkDescriptorBufferInfo described{r.buffer, 0, bytes};
  VkWriteDescriptorSet write{};
  write.sType = VK_STRUCTURE_TYPE_WRITE_DESCRIPTOR_SET;
  write.dstSet = set;
  write.dstBinding = 0;
  write.descriptorCount = 1;
  write.descriptorType = VK_DESCRIPTOR_TYPE_STORAGE_BUFFER;
  write.pBufferInfo = &described;
  // Done before the set is bound in the command buffer, since updating it after that would
  // invalidate the recorded commands.
  vkUpdateDescriptorSets(r.device, 1, &write, 0, nullptr);

  VkCommandPoolCreateInfo command_pool_info{};
  command_pool_info.sType = VK_STRUCTURE_TYPE_COMMAND_POOL_CREATE_INFO;
  // Command buffers can be submitted only to queues of their pool's family, so this is the family
  // the queue came from.
  command_pool_info.queueFamilyIndex = family;
  if (!succeeded(vkCreateCommandPool(r.device, &command_pool_info, nullptr, &r.command_pool),
                 "vkCreateCommandPool")) {
    return 1;
  }
  VkCommandBufferAllocateInfo command_info{};
  command_info.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_ALLOCATE_INFO;
  command_info.commandPool = r.command_pool;
  command_info.level = VK_COMMAND_BUFFER_LEVEL_PRIMARY;
  command_info.commandBufferCount = 1;
  VkCommandBuffer commands = VK_NULL_HANDLE;
  if (!succeeded(vkAllocateCommandBuffers(r.device, &command_info, &commands),
                 "vkAllocateCommandBuffers")) {
    return 1;
  }
  VkCommandBufferBeginInfo begin{};
  begin.sType = VK_STRUCTURE_TYPE_COMMAND_BUFFER_BEGIN_INFO;
  begin.flags = VK_COMMAND_BUFFER_USAGE_ONE_TIME_SUBMIT_BIT;
  if (!succeeded(vkBeginCommandBuffer(commands, &begin), "vkBeginCommandBuffer")) return 1;
  vkCmdBindPipeline(commands, VK_PIPELINE_BIND_POINT_COMPUTE, r.pipeline);
  vkCmdBindDescriptorSets(commands, VK_PIPELINE_BIND_POINT_COMPUTE, r.pipeline_layout, 0, 1, &set,
                          0, nullptr);
  // Rounds up so that the tail is covered: (1000 + 63) / 64 is 16 groups, where plain division
  // would give 15 and leave values 960 to 999 untouched. The last group has 64 invocations for
  // those 40 values.
  vkCmdDispatch(commands, (value_count + group_size - 1) / group_size, 1, 1);
  // The shader's writes, made visible to the host's reads after the wait.
  VkMemoryBarrier barrier{};
  barrier.sType = VK_STRUCTURE_TYPE_MEMORY_BARRIER;
  barrier.srcAccessMask = VK_ACCESS_SHADER_WRITE_BIT;
  barrier.dstAccessMask = VK_ACCESS_HOST_READ_BIT;
  // The wait for the queue only tells that the work has finished; this dependency is what makes
  // the shader's writes available to the host.
  vkCmdPipelineBarrier(commands, VK_PIPELINE_STAGE_COMPUTE_SHADER_BIT, VK_PIPELINE_STAGE_HOST_BIT,
                       0, 1, &barrier, 0, nullptr, 0, nullptr);
  if (!succeeded(vkEndCommandBuffer(commands), "vkEndCommandBuffer")) return 1;
  VkSubmitInfo submit{};
  submit.sType = VK_STRUCTURE_TYPE_SUBMIT_INFO;
  submit.commandBufferCount = 1;
  submit.pCommandBuffers = &commands;
  // Waiting for the whole queue stands in for a fence, so none is passed. The values must not be
  // read before this returns.
  if (!succeeded(vkQueueSubmit(queue, 1, &submit, VK_NULL_HANDLE), "vkQueueSubmit") ||
      !succeeded(vkQueueWaitIdle(queue), "vkQueueWaitIdle")) {
    return 1;
  }

  for (uint32_t i = 0; i < value_count; ++i) {
    // Each slot held its own index before the dispatch, so the index is the shader's input here
    // even though the input has been overwritten.
    if (values[i] != expected(i)) {
      std::fprintf(stderr, "value %u: the shader wrote %u, expected %u\n", i, values[i],
                   expected(i));
      return 1;
    }
  }
  std::printf("vulkan_scale: %u values computed on %s: ok\n", value_count,
              device_properties.deviceName);
  return 0;
}

}  // namespace

int main() {
  // Has to come before any other use of glslang, and its counterpart after the last; compile() has
  // destroyed its shader and program by the time it returns.
  glslang::InitializeProcess();
  size_t length = 0;
  unsigned long generation = 0;
  const char* source = shader_texts_text(shader_name, &length, &generation);
  // Compiled before any device is looked for, so a broken shader exits with 1 even on a machine
  // where run() would have returned 77.
  const std::vector<uint32_t> spirv = compile(source, static_cast<int>(length), generation);
  int status = 1;
  // An empty vector means that compile() has already printed the reason, so the status simply
  // stays 1.
  if (!spirv.empty()) status = run(spirv);
  glslang::FinalizeProcess();
  return status;
}
