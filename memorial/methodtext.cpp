#include "memorial/methodtext.h"

#include <string>

#include "memorial/quantities.h"

namespace memorial {

std::vector<Block> MethodBlocks(Task task, nbr::StressBlock block,
                                const modRun::NumberFormat& format) {
  const auto N = [&](double value) { return Number(value, format); };
  const auto item = [](std::string text) {
    return Paragraph{std::move(text), TextStyle::Body, true};
  };
  std::vector<Block> blocks;
  blocks.push_back(
      item("Seção retangular b × h com quatro barras iguais, duas a d' da face comprimida e duas "
           "à profundidade d, sob flexo-compressão reta: momento em torno do eixo paralelo a b, "
           "pela meia altura, positivo com a face superior comprimida."));
  blocks.push_back(item(
      "Estado-limite último com os domínios de deformação e os polos A, B e C de 17.2.2; "
      "concreto sem resistência à tração, com o diagrama " +
      std::string(block == nbr::StressBlock::Rectangular
                      ? "retangular simplificado: αc·fcd na altura λ·x (17.2.2)"
                      : "parábola-retângulo: " + N(0.85) + "·fcd·[1 − (1 − εc/εc2)^n] até εc2 e " +
                            N(0.85) + "·fcd até εcu (8.2.10.1)") +
      "; aço elastoplástico perfeito, igual na tração e na compressão (8.3.6)."));
  blocks.push_back(
      item("O plano de ruína é aquele em que a força resistente NRd iguala a força de cálculo, "
           "achado pela raiz exata de NRd, que nunca diminui ao longo do caminho dos polos; MRd "
           "é a soma dos momentos das resultantes em relação à meia altura."));
  blocks.push_back(item(
      "Menor dimensão (13.2.3): abaixo de 19 cm os esforços são multiplicados por γn = " + N(1.95) +
      " − " + N(0.05) +
      "·bmin; seções com menor dimensão abaixo de 14 cm ou área "
      "abaixo de 360 cm² não são admitidas."));
  blocks.push_back(item("Momento mínimo de primeira ordem (11.3.3.4.3): M1d,min = Nd·(" + N(1.5) +
                        " + " + N(0.03) + "·h), h em cm; Md,cálc = max(|Md|; M1d,min)."));
  blocks.push_back(
      item("Armadura longitudinal (17.3.5.3): As,min = max(" + N(0.15) + "·Nd/fyd; " + N(0.004) +
           "·Ac); As,max = 4 % de Ac. A norma admite 8 % de Ac contando as regiões de emenda; "
           "adota-se a metade fora delas, para que a seção com as emendas ainda atenda."));
  blocks.push_back(
      item("Barras (18.4.2.1): φ ≥ 10 mm e φ ≤ bmin/8; espaçamento entre eixos (18.4.2.2) de no "
           "máximo 2·bmin e 40 cm. Estas regras são informativas aqui: quando não atendidas, "
           "aparecem entre os avisos."));
  if (task == Task::Design) {
    blocks.push_back(
        item("Dimensionamento: a menor área As entre As,min e As,max com MRd(Nd; As) ≥ Md,cálc, "
             "por bisseção; depois a menor bitola comercial (NBR 7480) cujas quatro barras dão "
             "essa área e que atende a φ ≤ bmin/8."));
  }
  blocks.push_back(Paragraph{
      "Não fazem parte deste cálculo os efeitos de segunda ordem (seção 15 da norma), que "
      "devem estar incluídos em Md quando necessários, nem as verificações em serviço.",
      TextStyle::Note, false});
  return blocks;
}

}  // namespace memorial
