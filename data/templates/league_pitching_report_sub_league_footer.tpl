</td></tr>
</table>
