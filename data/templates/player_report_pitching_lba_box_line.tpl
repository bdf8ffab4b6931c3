<tr class="[%CLASS]"><td class="[%BOLD]">[%Year]</td><td class="[%BOLD]">[%Value]</td><td class="[%BOLD]">[%Rank]</td></tr>
