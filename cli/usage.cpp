#include "cli/usage.h"

#include <string_view>

#include "calc/fields.h"
#include "calc/formatsignificant.h"

namespace cli {
namespace {

// The window's fixed value of a field, as the user writes numbers.
std::string Fixed(modRun::Field field, const modRun::NumberFormat& format) {
  return modRun::FormatSignificant(*modRun::InfoOf(field).fixed, format);
}

// Replaces each {fcd}, {fyd}, {dl} and {step} of a help text.
std::string WithDefaults(std::string text, const modRun::NumberFormat& format) {
  const std::pair<std::string_view, std::string> values[] = {
      {"{fcd}", Fixed(modRun::Field::fcdMPa, format)},
      {"{fyd}", Fixed(modRun::Field::fydMPa, format)},
      {"{dl}", Fixed(modRun::Field::dl, format)},
      {"{step}", modRun::FormatSignificant(0.1f, format)},
  };
  for (const auto& [key, value] : values) {
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
      text.replace(at, key.size(), value);
      at += value.size();
    }
  }
  return text;
}

}  // namespace

std::string ToolHelp() {
  return R"(Uso: talpex24-cli COMANDO [OPÇÕES]

Flexo-compressão reta de pilares retangulares de concreto armado com quatro
barras iguais nos cantos (NBR 6118:2014): o momento resistente MRd em que a
força normal resistente NRd alcança a força de cálculo Nd.

Comandos:
  calc      uma seção, como a janela: ro, MRdx, x, NRd, domain
  batch     uma tabela de seções, uma por linha
  diagram   a curva de interação N-M de uma seção, em tabela e em SVG
  help      a ajuda de um comando: talpex24-cli help calc

Opções:
  --help     mostra este texto (cada comando tem o seu --help)
  --version  mostra a versão

Os números são lidos e escritos na localidade do usuário (LC_ALL, LC_NUMERIC,
LANG); --locale NOME (por exemplo pt_BR ou C) a substitui. Unidades: cm, cm²,
kN, MPa, kN·cm.
Códigos de saída: 0 feito, 1 sem solução (calc), 2 uso ou dados inválidos.
)";
}

std::string CalcHelp(const modRun::NumberFormat& format) {
  return WithDefaults(R"(Uso: talpex24-cli calc --b B --d D --as1 AS1 --nd ND [OPÇÕES]

Calcula uma seção como o comando Calcula da janela e escreve uma linha para
cada resultado: ro (%), MRdx (kN·cm), x (cm, profundidade do passo que
resolveu), NRd (kN), domain (2, 3-4 ou 4a-5).

Seção:
  --b B        largura (cm)
  --d D        altura útil (cm)
  --as1 AS1    área de uma das quatro barras (cm²)
  --nd ND      força normal de cálculo de compressão (kN)
  --fcd FCD    resistência de cálculo do concreto (MPa); padrão {fcd}
  --fyd FYD    resistência de cálculo do aço (MPa); padrão {fyd}
  --dl DL      distância da face ao centro das barras, d' (cm); padrão {dl}
Saída:
  --trace        também as grandezas do passo que resolveu e os passos de
                 cada varredura
  --exact        também x_exact e MRd_exact, onde NRd = Nd exatamente
                 (bisseção em double entre os dois passos em torno de Nd)
  --report FILE  também escreve o arquivo de resultados deste cálculo em FILE
  --locale NOME  lê e escreve os números nesta localidade (pt_BR, C, ...)
  --help         mostra este texto

A resposta é o primeiro passo de {step} cm em x que alcança ou passa Nd, como na
janela; --exact dá a raiz exata.
Códigos de saída: 0 resolvida, 1 sem solução, 2 uso ou dados inválidos.
)",
                      format);
}

std::string BatchHelp(const modRun::NumberFormat& format) {
  return WithDefaults(R"(Uso: talpex24-cli batch [ARQUIVO] [OPÇÕES]

Calcula cada linha de uma tabela lida de ARQUIVO (da entrada padrão quando
ARQUIVO falta ou é -) e escreve a tabela na saída padrão com as colunas ro,
MRdx, x, NRd, domain e status acrescentadas (depois util com uma coluna Md, e
x_exact e MRd_exact com --exact).

A primeira linha não vazia dá os nomes das colunas, em qualquer ordem, sem
distinção de maiúsculas, com ou sem a unidade como na janela (b(cm), Nd (kN)):
  b, d, As1, Nd    obrigatórias (cm, cm, cm², kN)
  fcd, fyd, dl     opcionais (MPa, MPa, cm); {fcd}, {fyd} e {dl} quando
                   faltam ou estão vazias; d' é outro nome de dl
  Md               momento de cálculo opcional (kN·cm): util = |Md|/MRd
As outras colunas (uma identificação do pilar, por exemplo) passam sem
mudança. Células entre aspas são lidas como nas planilhas (RFC 4180); um
separador no fim da linha é ignorado. status é "ok" ou o que está errado na
linha, com o campo, o valor e a regra; uma linha ruim nunca para a tabela.
Linhas vazias são puladas; fins de linha CR LF e a marca de ordem de bytes
UTF-8 são aceitos.

Opções:
  --sep SEP      separador de colunas, um caractere ou tab; padrão ";"
  --exact        também x_exact e MRd_exact para as linhas resolvidas
  --jobs N       calcula N linhas ao mesmo tempo; padrão: os núcleos da
                 máquina (a saída é a mesma, na ordem da entrada)
  --locale NOME  lê e escreve os números nesta localidade (pt_BR, C, ...)
  --help         mostra este texto

Códigos de saída: 0 tabela escrita (quaisquer que sejam os status), 2 uso
inválido, arquivo ilegível ou cabeçalho inválido.
)",
                      format);
}

std::string DiagramHelp(const modRun::NumberFormat& format) {
  return WithDefaults(R"(Uso: talpex24-cli diagram --b B --d D --as1 AS1 [OPÇÕES]

Percorre as três varreduras da seção até o fim, sem parar em Nd, e escreve
cada passo (colunas x, NRd, MRd, domain): a curva de interação N-M da seção.

Seção:
  --b B, --d D, --as1 AS1, --fcd FCD, --fyd FYD, --dl DL   como em calc
                 (padrões {fcd} MPa, {fyd} MPa e {dl} cm)
  --nd ND        marca o ponto de cálculo (Nd e o MRd do passo que resolveu)
Saída:
  --csv ARQUIVO  escreve a tabela em ARQUIVO (- para a saída padrão)
  --svg ARQUIVO  escreve o gráfico de MRd (kN·cm) por NRd (kN) em ARQUIVO
                 (- para a saída padrão); sem --csv nem --svg a tabela vai
                 para a saída padrão
  --sep SEP      separador de colunas da tabela, um caractere ou tab; padrão ";"
  --locale NOME  lê e escreve os números nesta localidade (pt_BR, C, ...)
  --help         mostra este texto

Os dados são conferidos antes de qualquer escrita; um arquivo só substitui o
anterior quando está completo.
Códigos de saída: 0 feito, 2 uso ou dados inválidos.
)",
                      format);
}

}  // namespace cli
