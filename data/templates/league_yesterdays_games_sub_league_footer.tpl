</table>
</td></tr>
